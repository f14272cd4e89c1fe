#pragma once

#include <QPointer>
#include <QWidget>

namespace toolkit {
class ListView;
}

// The page dots under a one-photo-a-page list: one dot cell of 16, 24 or 32 pixels per row,
// the dot of the page in view in the selection colour, the others black at a quarter
// opacity. It sits on the list and follows its scrolling and its rows.
class PagedListSkin : public QWidget {
    Q_OBJECT

public:
    explicit PagedListSkin(toolkit::ListView* list);

    static int indicatorSize();
    bool isHorizontal() const { return m_horizontal; }
    void setHorizontal(bool horizontal);
    // The page in view: scroll position / page extent, halves up.
    int currentDot() const;
    int dotCount() const;
    // Places the layer on the list and redraws it.
    void updateIndicator();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<toolkit::ListView> m_list;
    bool m_horizontal = true;
};
