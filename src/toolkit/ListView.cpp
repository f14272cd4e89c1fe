/*
 * Shows a collection in rows, tiles or pages, with a renderer just for the rows in sight. Input,
 * motion and collection changes end in layoutRows(), which maps m_position, the scroll offset
 * along the one active axis, to rows, takes renderers from m_pool into m_inUse and gives back
 * those that left. In the measured vertical layout, heights become known as rows come into sight;
 * the others count with an estimate, and the position is shifted when measuring moves the content.
 * m_heights must hold one entry per row before a layout runs.
 */
#include "toolkit/ListView.h"

#include "toolkit/ArrayCollection.h"
#include "toolkit/LabelItemRenderer.h"
#include "toolkit/PopUp.h"
#include "toolkit/PopUpManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {
constexpr int kDefaultRowHeight = 44;
// Dragging 40 pixels past an end moves the content 20.
constexpr double kOvershootResistance = 0.5;
constexpr double kFlingMinimumSpeed = 0.3; // pixels per millisecond
constexpr int kFlingDurationMs = 600;
constexpr int kSpringBackMs = 250;
} // namespace

ListView::ListView(QWidget* parent)
    : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("list"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolling runs on m_position, which can go past the ends during a drag, so the scroll area's
    // own bars stay off.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(true);
    m_factory = [] { return static_cast<ItemRenderer*>(new LabelItemRenderer); };
    connect(&m_motion, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setPosition(value.toDouble()); });
}

ListView::~ListView() {
    // QObject would cut these connections in its own destructor, after the members their slots use
    // are gone.
    disconnect(m_providerConnection);
    disconnect(m_tapPopUpClosed);
}

void ListView::setDataProvider(ArrayCollection* provider) {
    disconnect(m_providerConnection);
    m_provider = provider;
    if (provider) {
        m_providerConnection = connect(provider, &ArrayCollection::collectionChanged, this,
                                       &ListView::onCollectionChange);
    }
    // The old selection and position mean nothing in another collection. The selection is dropped
    // without selectionChanged(); dataProviderChanged() comes last, when the new rows stand.
    m_selectedIndex = -1;
    m_selectedRow = QVariant();
    m_motion.stop();
    m_position = 0;
    resetRows();
    emit dataProviderChanged();
}

void ListView::setItemRendererFactory(RendererFactory factory) {
    // Renderers in use go to the pool first, so that deleting the pool gets rid of those the old
    // factory made.
    releaseAll();
    qDeleteAll(m_pool);
    m_pool.clear();
    m_factory = std::move(factory);
    resetRows();
}

void ListView::setLabelField(const QString& field) {
    m_labelField = field;
    resetRows();
}

void ListView::setLayoutMode(Layout layout) {
    m_layout = layout;
    // The position may now run along the other axis, so it cannot be carried over.
    m_position = 0;
    resetRows();
}

void ListView::setRowHeight(int height) {
    // 0 means that rows are measured one by one.
    m_rowHeight = qMax(0, height);
    resetRows();
}

void ListView::setTileSize(const QSize& size) {
    // Tile width and height are divisors when columns and lines are worked out.
    m_tileSize = size.expandedTo(QSize(1, 1));
    resetRows();
}

double ListView::verticalScrollPosition() const {
    return m_layout == Layout::HorizontalPaged ? 0 : m_position;
}

void ListView::setVerticalScrollPosition(double position) {
    if (m_layout == Layout::HorizontalPaged)
        return;
    // A motion still running would overwrite the new position at its next step.
    m_motion.stop();
    setPosition(position);
}

double ListView::horizontalScrollPosition() const {
    return m_layout == Layout::HorizontalPaged ? m_position : 0;
}

void ListView::setHorizontalScrollPosition(double position) {
    if (m_layout != Layout::HorizontalPaged)
        return;
    m_motion.stop();
    setPosition(position);
}

double ListView::maxScrollPosition() const {
    return qMax(0.0, contentExtent() - viewportExtent());
}

double ListView::distanceToEnd() const {
    return qMax(0.0, maxScrollPosition() - m_position);
}

void ListView::ensureIndexIsVisible(int index) {
    if (index < 0 || index >= itemCount())
        return;
    m_motion.stop();
    const bool vertical = m_layout != Layout::HorizontalPaged;
    // Where the row lies is known once the rows on the way to it are measured, and they are
    // measured as they come into sight: aim, lay out, and aim again until the row stays put.
    for (int attempt = 0; attempt < 4; ++attempt) {
        recomputeOffsets();
        const QRect rect = rowRect(index);
        const double start = vertical ? rect.top() : rect.left();
        const double extent = vertical ? rect.height() : rect.width();
        double target = m_position;
        // Moves no further than needed: with 400 pixels in view from 100, a row from 480 to 524
        // ends past 500, so the target is 124.
        if (start < m_position)
            target = start;
        else if (start + extent > m_position + viewportExtent())
            target = start + extent - viewportExtent();
        target = std::clamp(target, 0.0, maxScrollPosition());
        if (attempt > 0 && target == m_position)
            return;
        setPosition(target);
        layoutRows(); // the offsets may have moved while the position stayed
    }
}

int ListView::currentPage() const {
    const double width = viewportExtent();
    // The nearest page: at width 300, position 460 gives 1.53 and so page 2.
    return width > 0 ? int(std::lround(m_position / width)) : 0;
}

void ListView::setCurrentPage(int page) {
    if (m_layout != Layout::HorizontalPaged || itemCount() == 0)
        return;
    page = std::clamp(page, 0, itemCount() - 1);
    const int before = currentPage();
    m_motion.stop();
    setPosition(page * viewportExtent());
    if (page != before)
        emit pageChanged(page);
}

void ListView::setSelectedIndex(int index) {
    if (index < -1 || index >= itemCount())
        index = -1;
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    // The row's value is kept beside its index so that a refresh can find it at a new place.
    m_selectedRow = selectedItem();
    // A new choice starts unmarked; tapped() marks it later if the tap opened something.
    m_tapMarked = false;
    for (auto it = m_inUse.cbegin(); it != m_inUse.cend(); ++it)
        it.value()->setSelected(marks(it.key()));
    emit selectionChanged(index);
}

void ListView::setShowsChoice(bool shows) {
    m_showsChoice = shows;
    setTapMarked(m_tapMarked);
}

bool ListView::marks(int index) const {
    return index == m_selectedIndex && (m_showsChoice || m_tapMarked);
}

void ListView::setTapMarked(bool marked) {
    m_tapMarked = marked;
    // Otherwise the closing of an old pop-up could clear the mark of a later tap.
    if (!marked)
        disconnect(m_tapPopUpClosed);
    for (auto it = m_inUse.cbegin(); it != m_inUse.cend(); ++it)
        it.value()->setSelected(marks(it.key()));
}

void ListView::markMainLink(QWidget* link) {
    link->setProperty("mainLink", true);
}

QWidget* ListView::mainLinkOf(const ItemRenderer* row) {
    for (auto* link : row->findChildren<QAbstractButton*>())
        if (link->property("mainLink").toBool() && link->isVisibleTo(row) && link->isEnabled())
            return link;
    return nullptr;
}

void ListView::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    // Back from the screen the tapped row opened: the row is no longer what is going on.
    if (m_tapMarked)
        setTapMarked(false);
}

// Selects the row, then either clicks its main link or emits itemClicked(), never both. Handlers
// run inside those calls and may open a screen, choose another row or delete the list, so `alive`
// is checked before the marking.
void ListView::tapped(int index) {
    ItemRenderer* row = m_inUse.value(index);
    PopUp* popUpBefore = PopUpManager::newestPopUp();
    const QPointer<ListView> alive(this);
    if (m_allowSelection)
        setSelectedIndex(index);
    if (QWidget* link = row ? mainLinkOf(row) : nullptr)
        static_cast<QAbstractButton*>(link)->click();
    else
        emit itemClicked(index, m_provider->getItemAt(index));
    if (!alive || m_selectedIndex != index || m_showsChoice)
        return;
    // What the tap opened decides whether the row shows marked: a screen that covers the list,
    // or a pop-up, until it closes.
    PopUp* popUpAfter = PopUpManager::newestPopUp();
    // Comparing with the newest pop-up from before the tap leaves out one that was open already.
    if (popUpAfter && popUpAfter != popUpBefore) {
        setTapMarked(true);
        m_tapPopUpClosed =
            connect(popUpAfter, &PopUp::closed, this, [this] { setTapMarked(false); });
    } else if (!isVisible()) {
        setTapMarked(true);
    }
}

QVariant ListView::selectedItem() const {
    return m_provider && m_selectedIndex >= 0 ? m_provider->getItemAt(m_selectedIndex) : QVariant();
}

void ListView::beginReorder(ItemRenderer* renderer) {
    // An index below 0 belongs to a pooled renderer, which shows no row.
    if (!m_reorderEnabled || !renderer || renderer->itemIndex() < 0)
        return;
    m_motion.stop();
    m_reorderRenderer = renderer;
    m_reorderFrom = renderer->itemIndex();
    // Ends the press without a tap or scroll; moves and the release now go to the reorder
    // branches.
    m_pressed = false;
    m_dragging = false;
    renderer->raise();
    viewport()->grabMouse();
    emit reorderStarted();
}

int ListView::rendererCount() const {
    return int(m_inUse.size() + m_pool.size());
}

ItemRenderer* ListView::rendererAt(int index) const {
    return m_inUse.value(index);
}

QList<ItemRenderer*> ListView::visibleRenderers() const {
    return m_inUse.values();
}

bool ListView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            pressed(mouse->position().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        moved(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            lifted(mouse->position().toPoint());
        return true;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        const int steps = m_layout == Layout::HorizontalPaged && delta.x() ? delta.x() : delta.y();
        // A notch is 120 units and scrolls three rows: one notch down (-120) with rows of 44 adds
        // 132. The wheel stops at the ends, without overshoot.
        m_motion.stop();
        setPosition(std::clamp(m_position - steps / 120.0 * 3 * estimatedRowHeight(), 0.0,
                               maxScrollPosition()));
        return true;
    }
    default:
        return QAbstractScrollArea::viewportEvent(event);
    }
}

void ListView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (m_layout == Layout::Vertical && m_rowHeight == 0) {
        // Taken before the heights are wiped, as the average is worked out from them.
        m_lastAverage = estimatedRowHeight();
        m_heights.fill(-1); // rows wrap differently at another width
    }
    m_offsetsDirty = true;
    layoutRows();
}

// Additions and removals renumber the rows in place, so rows that stay keep their renderers and
// measured heights; replaced and updated rows are read again singly. Any other notice, or one that
// names no usable rows, rebuilds the rows and returns early.
void ListView::onCollectionChange(const CollectionChange& change) {
    const int count = int(change.items.size());
    if (change.kind == CollectionChange::Add && change.location >= 0 && count > 0) {
        m_heights.insert(change.location, count, -1);
        // Built apart, since renumbering inside the hash would overwrite entries not yet moved.
        // Adding 2 rows at 3 turns row 5 into 7 and leaves row 2 alone.
        QHash<int, ItemRenderer*> shifted;
        for (auto it = m_inUse.cbegin(); it != m_inUse.cend(); ++it)
            shifted.insert(it.key() >= change.location ? it.key() + count : it.key(), it.value());
        m_inUse = shifted;
        for (auto it = m_inUse.cbegin(); it != m_inUse.cend(); ++it)
            it.value()->setItemIndex(it.key());
        // Same row at a new index: no selectionChanged() for it.
        if (m_selectedIndex >= change.location)
            m_selectedIndex += count;
    } else if (change.kind == CollectionChange::Remove && change.location >= 0) {
        // A removal that lists no items counts as one row.
        const int removed = qMax(1, count);
        m_heights.remove(change.location, qMin(removed, int(m_heights.size()) - change.location));
        QHash<int, ItemRenderer*> shifted;
        for (auto it = m_inUse.cbegin(); it != m_inUse.cend(); ++it) {
            if (it.key() >= change.location && it.key() < change.location + removed) {
                it.value()->hide();
                it.value()->setItemIndex(-1);
                m_pool.append(it.value());
                continue;
            }
            shifted.insert(it.key() > change.location ? it.key() - removed : it.key(), it.value());
        }
        m_inUse = shifted;
        for (auto it = m_inUse.cbegin(); it != m_inUse.cend(); ++it)
            it.value()->setItemIndex(it.key());
        if (m_selectedIndex >= change.location && m_selectedIndex < change.location + removed) {
            m_selectedIndex = -1;
            emit selectionChanged(-1);
        } else if (m_selectedIndex > change.location) {
            m_selectedIndex -= removed;
        }
    } else if ((change.kind == CollectionChange::Replace ||
                change.kind == CollectionChange::Update) &&
               change.location >= 0 && change.location < m_heights.size()) {
        // Forgotten so that the next layout showing the row measures it with its new data.
        m_heights[change.location] = -1;
        if (change.location == m_selectedIndex)
            m_selectedRow = m_provider->getItemAt(change.location);
        if (ItemRenderer* renderer = m_inUse.value(change.location))
            renderer->setData(m_provider->getItemAt(change.location));
    } else {
        const int before = m_selectedIndex;
        // The selected row is looked for where the change put it (the row at the old place
        // may be another one now), and settled before the rows are laid out again, which
        // draws it.
        m_selectedIndex = change.kind == CollectionChange::Reset || !m_provider || before < 0
                              ? -1
                              : m_provider->getItemIndex(m_selectedRow);
        if (m_selectedIndex < 0)
            m_selectedRow = QVariant();
        // Laid out before the signal, so that handlers find the new rows in place.
        resetRows();
        if (m_selectedIndex != before)
            emit selectionChanged(m_selectedIndex);
        return;
    }
    m_offsetsDirty = true;
    layoutRows();
    // A finger or a running motion may hold the position past the end on purpose; otherwise a
    // shorter content pulls it back.
    if (!m_pressed && m_motion.state() != QAbstractAnimation::Running &&
        m_position > maxScrollPosition())
        setPosition(maxScrollPosition());
}

void ListView::resetRows() {
    releaseAll();
    // The rows are measured anew; until then they count as tall as they were on average, so
    // that the position still points at about the same rows.
    m_lastAverage = estimatedRowHeight();
    // -1 stands for not measured. The offsets have one entry more than this list, so its length
    // must match the row count.
    m_heights = QVector<int>(itemCount(), -1);
    m_offsetsDirty = true;
    layoutRows();
    if (!m_pressed && m_motion.state() != QAbstractAnimation::Running &&
        m_position > maxScrollPosition())
        setPosition(maxScrollPosition());
}

// Pooled renderers stay hidden children of the viewport, with index -1, and keep their old data
// until a row takes them.
void ListView::releaseAll() {
    for (ItemRenderer* renderer : std::as_const(m_inUse)) {
        renderer->hide();
        renderer->setItemIndex(-1);
        m_pool.append(renderer);
    }
    m_inUse.clear();
}

ItemRenderer* ListView::obtainRenderer() {
    if (!m_pool.isEmpty())
        return m_pool.takeLast();
    ItemRenderer* renderer = m_factory();
    // Parented before the first setData(), so that the row's owner() finds this list.
    renderer->setParent(viewport());
    ++m_created;
    return renderer;
}

int ListView::itemCount() const {
    return m_provider ? m_provider->length() : 0;
}

double ListView::viewportExtent() const {
    return m_layout == Layout::HorizontalPaged ? viewport()->width() : viewport()->height();
}

int ListView::estimatedRowHeight() const {
    if (m_layout == Layout::Tile)
        return m_tileSize.height();
    if (m_rowHeight > 0)
        return m_rowHeight;
    // Heights of 40, 60 and -1 average 50. With nothing measured, the last known average serves,
    // then the default.
    qint64 total = 0;
    int measured = 0;
    for (int height : m_heights) {
        if (height >= 0) {
            total += height;
            ++measured;
        }
    }
    return measured ? int(total / measured) : m_lastAverage > 0 ? m_lastAverage : kDefaultRowHeight;
}

void ListView::recomputeOffsets() const {
    if (m_layout != Layout::Vertical)
        return;
    // Rows not measured yet count as tall as the measured ones on average. The guess holds
    // still while a layout pass measures rows: were it to change there, the rows above the
    // first one in sight would move and leave gaps between the rows already placed.
    if (!m_inLayout) {
        const int estimate = estimatedRowHeight();
        if (estimate != m_estimate) {
            m_estimate = estimate;
            m_offsetsDirty = true;
        }
    }
    if (!m_offsetsDirty)
        return;
    // Running sums, with the total as an extra last entry: heights 40, -1 and 60 with an estimate
    // of 50 give 0, 40, 90, 150.
    m_offsets.resize(m_heights.size() + 1);
    qint64 y = 0;
    for (int i = 0; i < m_heights.size(); ++i) {
        m_offsets[i] = y;
        y += m_rowHeight > 0 ? m_rowHeight : (m_heights[i] >= 0 ? m_heights[i] : m_estimate);
    }
    m_offsets[m_heights.size()] = y;
    m_offsetsDirty = false;
}

double ListView::contentExtent() const {
    const int n = itemCount();
    switch (m_layout) {
    case Layout::Vertical:
        recomputeOffsets();
        return m_offsets.isEmpty() ? 0 : double(m_offsets.last());
    case Layout::Tile: {
        const int columns = qMax(1, viewport()->width() / m_tileSize.width());
        // Rounds up to whole lines: 10 tiles in 3 columns take 12 / 3 = 4.
        return double((n + columns - 1) / columns) * m_tileSize.height();
    }
    case Layout::HorizontalPaged:
        return double(n) * viewport()->width();
    }
    return 0;
}

// Gives content coordinates, not viewport ones. In the vertical layout it reads the offsets as
// they are, so recomputeOffsets() must have run and `index` must be a row.
QRect ListView::rowRect(int index) const {
    switch (m_layout) {
    case Layout::Vertical: {
        const int height = int(m_offsets[index + 1] - m_offsets[index]);
        return QRect(0, int(m_offsets[index]), viewport()->width(), height);
    }
    case Layout::Tile: {
        const int columns = qMax(1, viewport()->width() / m_tileSize.width());
        return QRect(
            QPoint(index % columns * m_tileSize.width(), index / columns * m_tileSize.height()),
            m_tileSize);
    }
    case Layout::HorizontalPaged:
        return QRect(QPoint(index * viewport()->width(), 0), viewport()->size());
    }
    return {};
}

int ListView::rowAt(double contentPos) const {
    const int n = itemCount();
    if (n == 0)
        return -1;
    switch (m_layout) {
    case Layout::Vertical: {
        recomputeOffsets();
        // Finds the first offset beyond the position and steps back one: with 0, 40, 90, 150,
        // position 40 gives row 1. The clamp turns positions outside the content into the first or
        // last row.
        const auto it = std::upper_bound(m_offsets.cbegin(), m_offsets.cend(), qint64(contentPos));
        return std::clamp(int(it - m_offsets.cbegin()) - 1, 0, n - 1);
    }
    case Layout::Tile: {
        const int columns = qMax(1, viewport()->width() / m_tileSize.width());
        return std::clamp(int(contentPos / m_tileSize.height()) * columns, 0, n - 1);
    }
    case Layout::HorizontalPaged:
        return std::clamp(int(contentPos / qMax(1, viewport()->width())), 0, n - 1);
    }
    return -1;
}

int ListView::topRow() const {
    return m_layout == Layout::Vertical ? rowAt(qMax(0.0, m_position)) : -1;
}

// With topRow(), a place that outlives a change of heights: scrollToRow() takes the pair back.
// Offsets 0, 40, 90 and position 55 give row 1 and 15.
double ListView::intoTopRow() const {
    const int row = topRow();
    return row < 0 ? 0.0 : qMax(0.0, m_position) - rowRect(row).top();
}

void ListView::scrollToRow(int row, double into) {
    if (m_layout != Layout::Vertical || row < 0 || row >= itemCount())
        return;
    m_motion.stop();
    // Twice: the first layout measures the rows it shows, which moves where the row starts.
    for (int pass = 0; pass < 2; ++pass) {
        recomputeOffsets();
        setPosition(qMin(rowRect(row).top() + into, maxScrollPosition()));
    }
}

void ListView::setShowsScrollSign(bool shows) {
    if (shows == showsScrollSign())
        return;
    if (!shows) {
        delete m_scrollSign;
        m_scrollSign = nullptr;
        return;
    }
    m_scrollSign = new QScrollBar(Qt::Vertical, this);
    m_scrollSign->setObjectName(QStringLiteral("scrollSign"));
    // Presses pass through to the rows beneath.
    m_scrollSign->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_scrollSign->setFocusPolicy(Qt::NoFocus);
    refreshScrollSign();
}

void ListView::refreshScrollSign() {
    if (!m_scrollSign)
        return;
    const double reach = maxScrollPosition();
    const bool shown = m_layout == Layout::Vertical && reach > 0.5;
    m_scrollSign->setVisible(shown);
    if (!shown)
        return;
    const QRect area = viewport()->geometry();
    const int width = m_scrollSign->sizeHint().width();
    m_scrollSign->setGeometry(area.right() + 1 - width, area.top(), width, area.height());
    m_scrollSign->setRange(0, int(std::ceil(reach)));
    m_scrollSign->setPageStep(int(viewportExtent()));
    // An overshoot shows as the end itself.
    m_scrollSign->setValue(int(std::lround(qBound(0.0, m_position, reach))));
    m_scrollSign->raise();
}

// Gives the rows in sight a renderer and a place, measuring new ones on the way. It works in
// passes: release rows out of sight by the guessed heights, fill from the first row until one
// starts below the view, then release what the measured heights pushed out.
void ListView::layoutRows() {
    // A nested call, for example out of a renderer's setData(), would change m_inUse under the
    // loops below.
    if (m_inLayout)
        return;
    // Runs at each return from here on, also for an empty list.
    const auto signFollows = qScopeGuard([this] { refreshScrollSign(); });
    // Must come before m_inLayout is set, which freezes the estimate.
    recomputeOffsets();
    m_inLayout = true;
    const int n = itemCount();
    if (n == 0 || !m_provider) {
        releaseAll();
        m_inLayout = false;
        return;
    }
    recomputeOffsets();
    const bool vertical = m_layout != Layout::HorizontalPaged;
    const double extent = viewportExtent();
    auto axisStart = [&](const QRect& r) { return vertical ? r.top() : r.left(); };

    auto visibleRange = [&]() {
        const int first = rowAt(qMax(0.0, m_position));
        int last = first;
        while (last + 1 < n && axisStart(rowRect(last + 1)) < m_position + extent)
            ++last;
        return std::make_pair(first, last);
    };

    // Rows that left the view give their renderers back before new rows take one.
    auto [first, last] = visibleRange();
    auto releaseOutside = [&](int from, int to) {
        for (auto it = m_inUse.begin(); it != m_inUse.end();) {
            if (it.key() < from || it.key() > to) {
                it.value()->hide();
                it.value()->setItemIndex(-1);
                m_pool.append(it.value());
                it = m_inUse.erase(it);
            } else {
                ++it;
            }
        }
    };
    releaseOutside(first, last);

    const bool measuring = m_layout == Layout::Vertical && m_rowHeight == 0;
    // Not bounded by `last`: rows measured shorter than guessed let further ones into view.
    for (int i = first; i < n; ++i) {
        QRect rect = rowRect(i);
        if (i > first && axisStart(rect) >= m_position + extent)
            break;
        ItemRenderer* renderer = m_inUse.value(i);
        if (!renderer) {
            renderer = obtainRenderer();
            m_inUse.insert(i, renderer);
            // Index and selection are set before the data, so setData() can already ask for them.
            renderer->setItemIndex(i);
            renderer->setSelected(marks(i));
            renderer->setData(m_provider->getItemAt(i));
        }
        if (measuring && m_heights[i] < 0) {
            // A row is never lower than its minimum, the skin's touch-target height.
            renderer->ensurePolished();
            // A row's nested layouts keep the heights they worked out for the data the row
            // showed before, until the posted layout request reaches them; measuring with
            // them would give the last row's height.
            for (QLayout* nested : renderer->findChildren<QLayout*>())
                nested->invalidate();
            // The height the offsets gave so far: if 44 becomes 60 in a row that starts above the
            // view, the position goes up by 16.
            const int guessed = rect.height();
            // At least 1, so that offsets keep rising and rowAt() can tell rows apart.
            m_heights[i] = std::max(
                {1, renderer->measuredHeight(viewport()->width()), renderer->minimumHeight()});
            m_offsetsDirty = true;
            recomputeOffsets();
            rect = rowRect(i);
            // A row reaching in from above grows upwards, so that the rows below stay put.
            if (rect.top() < m_position)
                shiftPosition(rect.height() - guessed);
        }
        const QPoint shift = vertical ? QPoint(0, -int(std::floor(m_position)))
                                      : QPoint(-int(std::floor(m_position)), 0);
        // The row being dragged follows the finger instead; moved() places it.
        if (renderer != m_reorderRenderer)
            renderer->setGeometry(rect.translated(shift));
        renderer->show();
        last = i;
    }
    releaseOutside(first, last);
    // Cleared before keepInPlace(), which may need a layout of its own.
    m_inLayout = false;
    if (measuring)
        keepInPlace(first);
}

void ListView::keepInPlace(int anchor) {
    // The rows just measured change the guess for those not measured yet, and with it where
    // the rows above start. The position moves with them, so nothing moves on screen.
    const int estimate = estimatedRowHeight();
    if (estimate == m_estimate || anchor < 0 || anchor >= m_offsets.size())
        return;
    // If the estimate goes from 44 to 50 with ten unmeasured rows above the anchor, its offset
    // goes from 440 to 500 and the position moves by 60.
    const qint64 before = m_offsets[anchor];
    m_estimate = estimate;
    m_offsetsDirty = true;
    recomputeOffsets();
    shiftPosition(double(m_offsets[anchor] - before));
    // Rows shorter than guessed can leave the position past the end: back to the end.
    if (!m_pressed && m_motion.state() != QAbstractAnimation::Running &&
        m_position > maxScrollPosition())
        setPosition(maxScrollPosition());
}

void ListView::shiftPosition(double shift) {
    if (shift == 0)
        return;
    // The content moved under the position: a drag or a motion in progress moves with it.
    m_position += shift;
    // Without this the next moved() would reckon from the old origin and jump back by the shift.
    m_pressPosition += shift;
    if (m_motion.state() == QAbstractAnimation::Running) {
        m_motion.setStartValue(m_motion.startValue().toDouble() + shift);
        m_motion.setEndValue(m_motion.endValue().toDouble() + shift);
    }
}

// Takes the position as given, even past the ends; callers limit it where they need to. The rows
// are laid out before the signal goes out.
void ListView::setPosition(double position) {
    if (position == m_position)
        return;
    m_position = position;
    layoutRows();
    if (m_layout == Layout::HorizontalPaged)
        emit horizontalScrollPositionChanged(position);
    else
        emit verticalScrollPositionChanged(position);
}

static double axisOf(const QPoint& p, bool vertical) {
    return vertical ? p.y() : p.x();
}

void ListView::pressed(const QPoint& pos) {
    m_motion.stop();
    m_pressed = true;
    m_dragging = false;
    m_pressPos = pos;
    m_pressPosition = m_position;
    m_lastAxisPos = axisOf(pos, m_layout != Layout::HorizontalPaged);
    m_velocity = 0;
    m_moveClock.start();
}

void ListView::moved(const QPoint& pos) {
    if (m_reorderRenderer) {
        QRect geometry = m_reorderRenderer->geometry();
        geometry.moveTop(pos.y() - geometry.height() / 2);
        m_reorderRenderer->setGeometry(geometry);
        return;
    }
    if (!m_pressed)
        return;
    const bool vertical = m_layout != Layout::HorizontalPaged;
    const double now = axisOf(pos, vertical);
    if (!m_dragging) {
        if ((pos - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return;
        m_dragging = true;
    }
    const qint64 elapsed = qMax<qint64>(1, m_moveClock.restart());
    // Pixels per millisecond, positive towards the end, with the newest move weighing 0.6: 20
    // pixels in 10 ms from rest give 1.2.
    m_velocity = 0.6 * ((m_lastAxisPos - now) / double(elapsed)) + 0.4 * m_velocity;
    m_lastAxisPos = now;

    // Reckoned from the press rather than the last move, so the overshoot's halving does not build
    // up.
    double target = m_pressPosition + (axisOf(m_pressPos, vertical) - now);
    const double max = maxScrollPosition();
    if (target < 0)
        target *= kOvershootResistance;
    else if (target > max)
        target = max + (target - max) * kOvershootResistance;
    setPosition(target);
}

void ListView::lifted(const QPoint& pos) {
    if (m_reorderRenderer) {
        finishReorder(pos);
        return;
    }
    if (!m_pressed)
        return;
    // The press is over before released() goes out, so a handler that changes the rows gets the
    // position corrected.
    m_pressed = false;
    const bool wasDragging = m_dragging;
    m_dragging = false;
    emit released();
    if (!wasDragging) {
        const int index = rendererIndexAt(pos);
        if (index >= 0)
            tapped(index);
        return;
    }
    // A fling needs a move within the last 100 ms: a finger that rests before lifting leaves the
    // list where it is. Past an end the list springs back instead.
    const bool outside = m_position < 0 || m_position > maxScrollPosition();
    if (!outside && m_layout != Layout::HorizontalPaged &&
        std::abs(m_velocity) > kFlingMinimumSpeed && m_moveClock.elapsed() < 100)
        fling(m_velocity);
    else
        settle();
}

void ListView::fling(double velocity) {
    // OutQuad starts at twice its mean speed, so half of speed times duration makes the motion
    // start at the finger's speed: 1 pixel per ms goes 300 pixels.
    const double target =
        std::clamp(m_position + velocity * kFlingDurationMs / 2, 0.0, maxScrollPosition());
    animateTo(target, kFlingDurationMs, QEasingCurve::OutQuad);
}

void ListView::settle() {
    double target = std::clamp(m_position, 0.0, maxScrollPosition());
    if (m_layout == Layout::HorizontalPaged && viewportExtent() > 0) {
        // Pages are compared from where the press began. At width 300, a drag from 0 to 170 rounds
        // to page 1 and moves on to 300; pageChanged() goes out before that motion.
        const int before = int(std::lround(m_pressPosition / viewportExtent()));
        int page = int(std::lround(m_position / viewportExtent()));
        page = std::clamp(page, 0, qMax(0, itemCount() - 1));
        target = page * viewportExtent();
        if (page != before)
            emit pageChanged(page);
    }
    if (target != m_position)
        animateTo(target, kSpringBackMs, QEasingCurve::OutCubic);
}

void ListView::animateTo(double target, int durationMs, QEasingCurve curve) {
    m_motion.stop();
    m_motion.setStartValue(m_position);
    m_motion.setEndValue(target);
    m_motion.setDuration(durationMs);
    m_motion.setEasingCurve(curve);
    m_motion.start();
}

void ListView::finishReorder(const QPoint& pos) {
    viewport()->releaseMouse();
    const int from = m_reorderFrom;
    // Cleared before the rows change, as layoutRows() does not place the row being dragged.
    m_reorderRenderer = nullptr;
    m_reorderFrom = -1;
    const double axis = (m_layout == Layout::HorizontalPaged ? pos.x() : pos.y()) + m_position;
    // `to` is the final index: moving 1 to 3 in A B C D removes B, leaving A C D, and adds it at
    // 3, giving A C D B.
    const int to = rowAt(axis);
    if (m_provider && from >= 0 && to >= 0 && to != from) {
        const QVariant item = m_provider->removeItemAt(from);
        m_provider->addItemAt(item, to);
        emit itemMoved(from, to);
    } else {
        // Nothing moved: laying out afresh puts the dragged row back in its place.
        m_offsetsDirty = true;
        releaseAll();
        layoutRows();
    }
}

// Looks at placed rows rather than offsets, so a tap below the last row finds none and gives -1.
int ListView::rendererIndexAt(const QPoint& viewportPos) const {
    for (auto it = m_inUse.cbegin(); it != m_inUse.cend(); ++it) {
        if (it.value()->geometry().contains(viewportPos))
            return it.key();
    }
    return -1;
}

} // namespace toolkit
