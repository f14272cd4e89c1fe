#pragma once

#include <QVariant>
#include <QWidget>

class GravatarImage;
class QLabel;
class QPushButton;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit

// A client found by a search: picture, name (with a marker while inactive), phone and cell;
// the name and the arrow open the client record, the numbers call, and the phones button
// lists the client's further numbers.
class SarchResultByClientItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit SarchResultByClientItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    QString currentState() const { return m_state; }
    QString phoneText() const { return m_phone; }
    bool showImage() const { return m_showImage; }
    GravatarImage* picture() const { return m_gravImg; }

    // The numbers worth offering beyond the row's own: the first of each number, without the
    // row's phone text.
    static QVariantList furtherPhones(const QVariantList& phones, const QString& rowPhone);

private:
    void morePhones();
    void phonesEnded(strandkit::Task* task, const QString& failure);
    void raiseOwnerClick();

    QVariant m_data;
    QString m_state = QStringLiteral("default");
    QString m_phone;
    QString m_cell;
    bool m_showImage = false;
    GravatarImage* m_gravImg;
    QLabel* m_lblName;
    QLabel* m_lblInactive;
    QLabel* m_lblPhone;
    QLabel* m_lblCell;
    QLabel* m_lblPets;
    QLabel* m_lblLink;
    QPushButton* m_btnPhones;
    strandkit::DelegateInvoker* m_dlPhone;
};
