#pragma once

#include <QObject>

class QWidget;
namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// The two views of a gallery over one list: a pager (one row a page) and a grid of tiles,
// with the chosen position carried from one to the other. A double tap on a tile opens the
// pager there. The selection follows a switch once the other view is on screen.
class GalleryViews : public QObject {
    Q_OBJECT

public:
    GalleryViews(QWidget* owner, toolkit::ArrayCollection* rows, int tileSide);

    toolkit::ListView* pager() const { return m_pager; }
    toolkit::ListView* grid() const { return m_grid; }
    bool isSingle() const { return m_single; }
    int currentIndex() const { return m_index; }

    // Switches to the other view, carrying the selection of the one shown.
    void toggle();
    // Shows the pager at that row.
    void openPage(int index);
    // After new rows: nothing chosen, the shown view's selection cleared (the pager stays).
    void clearSelection();

signals:
    void viewChanged(bool single);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(bool single);
    void applySelection();

    toolkit::ListView* m_pager;
    toolkit::ListView* m_grid;
    bool m_single = true;
    int m_index = -1;
};
