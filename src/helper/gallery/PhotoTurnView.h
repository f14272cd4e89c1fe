#pragma once

#include "toolkit/View.h"

#include <QImage>

#include <functional>

class QLabel;
class QPushButton;
namespace toolkit {
class BusyIndicator;
}

// A picture made ready for upload: shown in "img", turned a quarter clockwise per press of
// "btnRotate", and encoded as JPEG when "btnUpload" is pressed; "btnCancel" pops. The screen
// says what the upload does with the JPEG bytes. States "default" and "loading".
class PhotoTurnView : public toolkit::View {
    Q_OBJECT

public:
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString LOADING = QStringLiteral("loading");

    QImage bitmap() const { return m_bitmap; }
    // The upload record (PhotoParamVo) of these JPEG bytes: non-primary ".jpg", Base64 lines.
    static QVariant photoRecord(const QByteArray& jpeg, const QString& title);

protected:
    explicit PhotoTurnView(QWidget* parent = nullptr);

    // The upload button was pressed while nothing is on its way.
    virtual void upload() = 0;

    void setBitmap(const QImage& bitmap);
    // A field of the screen's own, above the buttons.
    void addField(QWidget* field);
    // "loading", then on the next turn (so that the busy state shows first) the picture as it
    // stands now goes to the encoder and `done` gets the JPEG bytes. A picture that does not
    // encode ends in failed(), prefixed by `what`.
    void encodeLater(const QString& what, std::function<void(const QByteArray& jpeg)> done);
    // Back to "default" with the buttons on, the reason shown and alerted; the picture stays.
    void failed(const QString& message);
    void popScreen();

private:
    void rotate();
    void showBitmap();
    void setButtonsEnabled(bool enabled);

    QImage m_bitmap;
    QLabel* m_img;
    QLabel* m_lblStatus;
    QPushButton* m_btnRotate;
    QPushButton* m_btnUpload;
    QPushButton* m_btnCancel;
    toolkit::BusyIndicator* m_busy;
    int m_fieldRow;
};
