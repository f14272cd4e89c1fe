#pragma once

#include "toolkit/ArrayCollection.h"
#include "toolkit/ItemRenderer.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QVariantAnimation>

#include <functional>

class QScrollBar;

namespace toolkit {

// A virtual list over an ArrayCollection. Only the rows in sight have renderer widgets; a
// renderer that scrolls out is handed the data of the next row that scrolls in.
//
// Scrolling: drag with the finger or mouse (kinetic, with a spring back at both ends), the
// wheel, or setVerticalScrollPosition(). While the list is pulled past its top the position
// goes below 0 (pull-to-refresh reads it); released() comes when the finger lifts.
// distanceToEnd() is 0 at the end (next-page loading).
//
// Layouts: rows of measured (or fixed) height, tiles of a fixed size, or horizontal pages of
// the list's own size that snap. Drag-to-reorder moves a row within the collection.
//
// Taps: a row whose body is tapped clicks its main link (a button of the row marked with
// markMainLink()) when it has one, else the list emits itemClicked. A row shows marked only
// while what its tap opened (a screen over the list, a pop-up) is up, so a row that opens
// nothing never lights and none stays lit after Back; a list of choices (setShowsChoice)
// keeps its chosen row marked.
class ListView : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(double verticalScrollPosition READ verticalScrollPosition WRITE
                   setVerticalScrollPosition NOTIFY verticalScrollPositionChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectionChanged)

public:
    enum class Layout { Vertical, Tile, HorizontalPaged };
    using RendererFactory = std::function<ItemRenderer*()>;

    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    ArrayCollection* dataProvider() const { return m_provider; }
    void setDataProvider(ArrayCollection* provider); // not owned

    void setItemRendererFactory(RendererFactory factory);
    template <typename T> void setItemRenderer() {
        setItemRendererFactory([] { return static_cast<ItemRenderer*>(new T); });
    }

    QString labelField() const { return m_labelField; }
    void setLabelField(const QString& field);

    Layout layoutMode() const { return m_layout; }
    void setLayoutMode(Layout layout);
    // Vertical layout: every row this tall (0: each row measures itself).
    void setRowHeight(int height);
    // Tile layout: the size of one tile.
    void setTileSize(const QSize& size);

    // Scroll position along the list's axis; below 0 or above the end while pulled past it.
    double verticalScrollPosition() const;
    void setVerticalScrollPosition(double position);
    double horizontalScrollPosition() const;
    void setHorizontalScrollPosition(double position);
    double maxScrollPosition() const;
    double distanceToEnd() const;
    void ensureIndexIsVisible(int index);
    // The row at the top of the view (-1 without rows) and how far the view is scrolled into
    // it; rows not yet shown only have a guessed height, so a row says where a list is left
    // better than a position does.
    int topRow() const;
    double intoTopRow() const;
    // Scrolls so that `row` is at the top, `into` pixels of it scrolled past.
    void scrollToRow(int row, double into = 0);

    // A thin bar at the right edge, shown while the rows do not all fit, that says there is
    // more to scroll to and where the list is (the skin draws it as the pages' bars). Taps and
    // drags go through it to the list.
    bool showsScrollSign() const { return m_scrollSign != nullptr; }
    void setShowsScrollSign(bool shows);
    QScrollBar* scrollSign() const { return m_scrollSign; }

    // Horizontal pages: the page in view.
    int currentPage() const;
    void setCurrentPage(int page);

    bool allowSelection() const { return m_allowSelection; }
    void setAllowSelection(bool allow) { m_allowSelection = allow; }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    // The selected row is a choice the user keeps seeing (a photo to delete), not a tap.
    bool showsChoice() const { return m_showsChoice; }
    void setShowsChoice(bool shows);
    // Makes `link` the main action of the row it lies in: a tap anywhere on the row clicks it.
    static void markMainLink(QWidget* link);
    // The row's visible, enabled main link, if it has one.
    static QWidget* mainLinkOf(const ItemRenderer* row);
    QVariant selectedItem() const;

    bool dragToReorder() const { return m_reorderEnabled; }
    void setDragToReorder(bool enabled) { m_reorderEnabled = enabled; }
    // A row's drag handle starts moving that row; the press ends it wherever it is released.
    void beginReorder(ItemRenderer* renderer);
    bool isReordering() const { return m_reorderRenderer != nullptr; }

    // Renderers in use or pooled, and how many were ever made.
    int rendererCount() const;
    int renderersCreated() const { return m_created; }
    ItemRenderer* rendererAt(int index) const; // nullptr when the row is out of sight
    QList<ItemRenderer*> visibleRenderers() const;

signals:
    void verticalScrollPositionChanged(double position);
    void horizontalScrollPositionChanged(double position);
    void released();
    void itemClicked(int index, const QVariant& item);
    void dataProviderChanged();
    void selectionChanged(int index);
    void pageChanged(int page);
    void reorderStarted();
    void itemMoved(int from, int to);

protected:
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int, int) override {}

private:
    void onCollectionChange(const CollectionChange& change);
    void resetRows();
    void layoutRows();
    void keepInPlace(int anchor);
    void shiftPosition(double shift);
    void releaseAll();
    ItemRenderer* obtainRenderer();
    QRect rowRect(int index) const; // in content coordinates
    int rowAt(double contentPos) const;
    void recomputeOffsets() const;
    int estimatedRowHeight() const;
    int itemCount() const;
    double viewportExtent() const;
    double contentExtent() const;
    void setPosition(double position);
    void pressed(const QPoint& pos);
    void moved(const QPoint& pos);
    void lifted(const QPoint& pos);
    void fling(double velocity);
    void settle();
    void animateTo(double target, int durationMs, QEasingCurve curve);
    void finishReorder(const QPoint& pos);
    int rendererIndexAt(const QPoint& viewportPos) const;
    void tapped(int index);
    bool marks(int index) const;
    void setTapMarked(bool marked);

    QPointer<ArrayCollection> m_provider;
    QMetaObject::Connection m_providerConnection;
    RendererFactory m_factory;
    QString m_labelField = QStringLiteral("label");
    Layout m_layout = Layout::Vertical;
    int m_rowHeight = 0;
    QSize m_tileSize{100, 100};

    mutable QVector<int> m_heights; // -1 while not measured
    mutable QVector<qint64> m_offsets;
    mutable bool m_offsetsDirty = true;
    mutable int m_estimate = 0; // the height the offsets give an unmeasured row
    int m_lastAverage = 0;      // the measured rows' average before they were all reset

    QHash<int, ItemRenderer*> m_inUse;
    QList<ItemRenderer*> m_pool;
    int m_created = 0;

    double m_position = 0;
    int m_selectedIndex = -1;
    // The selected row itself, to find it again after the rows were rebuilt.
    QVariant m_selectedRow;
    bool m_allowSelection = true;
    bool m_showsChoice = false;
    // The tapped row shows marked while what the tap opened covers the list.
    bool m_tapMarked = false;
    QMetaObject::Connection m_tapPopUpClosed;

    // Touch tracking.
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_pressPos;
    double m_pressPosition = 0;
    double m_lastAxisPos = 0;
    QElapsedTimer m_moveClock;
    double m_velocity = 0; // pixels per millisecond
    QVariantAnimation m_motion;

    bool m_reorderEnabled = false;
    QPointer<ItemRenderer> m_reorderRenderer;
    int m_reorderFrom = -1;
    bool m_inLayout = false;
    QScrollBar* m_scrollSign = nullptr;
    void refreshScrollSign();
};

} // namespace toolkit
