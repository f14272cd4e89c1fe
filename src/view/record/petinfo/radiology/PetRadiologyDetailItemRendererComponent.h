#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
namespace toolkit {
class RichTextField;
}

// One note of a study: a heading (author and date) and the note's HTML, every "&nbsp;" a
// plain blank, in the viewer that loads no resource; the field is as high as its text.
class PetRadiologyDetailItemRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit PetRadiologyDetailItemRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

    static QString noteHtml(const QVariant& note);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitText();
    // The note box's height at `width`: its text, its inner room and its frame.
    int noteHeight(int width) const;

    QVariant m_data;
    QLabel* m_heading;
    toolkit::RichTextField* m_text;
};
