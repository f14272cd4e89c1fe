#pragma once

#include <QPointer>
#include <QWidget>

namespace toolkit {

// Holds a navigator's screens at a readable width: as wide as itself up to readableWidth(),
// centred beyond it (a tablet), so rows keep their ends near their texts.
class ReadableColumn : public QWidget {
public:
    explicit ReadableColumn(QWidget* content, QWidget* parent = nullptr);

    // 600 pixels at 160 dpi.
    static int readableWidth();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> m_content;
};

} // namespace toolkit
