/*
 * Shows one menu entry with a toggle that writes to the entry and a handle that starts moving its
 * row. The move runs through event filters: a left press on the handle hides the list's vertical
 * scroll bar, sets a filter on the whole application and starts the reorder; the next mouse
 * release removes the filter and has the scroll bar policy put back. m_draggedList is set between
 * those two points and so tells that a move is under way.
 */
#include "view/more/MoreItemRenderer.h"

#include "helper/CodeWords.h"
#include "helper/SkinPictures.h"
#include "platform/amf/Record.h"
#include "toolkit/CallLater.h"
#include "toolkit/ItemRenderer.h"
#include "toolkit/ListView.h"
#include "toolkit/Picture.h"
#include "toolkit/Skin.h"
#include "toolkit/ToggleSwitch.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

MoreItemRenderer::MoreItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_dragHandle(new QLabel(this))
    , m_label(new QLabel(this))
    , m_toge(new toolkit::ToggleSwitch(this)) {
    m_dragHandle->setObjectName(QStringLiteral("dragHandle"));
    m_label->setObjectName(QStringLiteral("label"));
    m_toge->setObjectName(QStringLiteral("toge"));
    m_toge->setCheckable(true);
    m_dragHandle->setFixedSize(30, 30);
    m_dragHandle->setPixmap(toolkit::Picture::load(SkinPictures::path("drag_thumb"), 30));
    m_dragHandle->setCursor(Qt::OpenHandCursor);
    m_dragHandle->installEventFilter(this);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_dragHandle);
    line->addWidget(m_label, 1);
    line->addWidget(m_toge);
    // Changes that come from filling the row are kept out by m_showing, and nothing is written
    // while the row holds no record.
    connect(m_toge, &QAbstractButton::toggled, this, [this](bool on) {
        if (!m_showing && Record::isRecord(m_renderMoreData))
            Record::from(m_renderMoreData).set(QStringLiteral("value"), on);
    });
}

void MoreItemRenderer::setRenderMoreData(const QVariant& entry) {
    m_renderMoreData = entry;
    const Record record = Record::from(entry);
    // setChecked() emits toggled when the state changes, so without this guard, showing an "off"
    // entry after an "on" one would write to the entry as if the user had switched it.
    m_showing = true;
    m_label->setText(CodeWords::menuEntry(record.value(QStringLiteral("label"))));
    m_toge->setChecked(record.value(QStringLiteral("value")).toBool());
    m_toge->setAccessibleName(m_label->text()); // the switch turns this entry on or off
    m_showing = false;
}

// Climbs to the nearest ItemRenderer above, however many widgets lie between, and asks it for its
// list. The result is null when this widget sits in no row.
toolkit::ListView* MoreItemRenderer::ownerList() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* host = qobject_cast<toolkit::ItemRenderer*>(w))
            return host->owner();
    }
    return nullptr;
}

void MoreItemRenderer::handleDragRegionMouseDown() {
    toolkit::ListView* list = ownerList();
    if (!list)
        return;
    // The same climb as in ownerList(), this time for the row itself, which beginReorder() needs.
    // It cannot come out null here, since the list was found through it.
    toolkit::ItemRenderer* host = nullptr;
    for (QWidget* w = parentWidget(); w && !host; w = w->parentWidget())
        host = qobject_cast<toolkit::ItemRenderer*>(w);
    m_draggedList = list;
    // The list shows no scroll bars while a row is moved.
    m_savedScrollBarPolicy = list->verticalScrollBarPolicy();
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The release may go to another widget than the handle, so the filter has to sit on the
    // application to see it.
    qApp->installEventFilter(this);
    list->beginReorder(host);
}

void MoreItemRenderer::restoreTouchMode() {
    qApp->removeEventFilter(this);
    // Both values are copied because the restoring runs later, while m_draggedList is cleared at
    // once so that a further release does not restore again. The QPointer turns null if the list
    // is destroyed in between.
    QPointer<toolkit::ListView> list = m_draggedList;
    const Qt::ScrollBarPolicy policy = m_savedScrollBarPolicy;
    m_draggedList = nullptr;
    if (!list)
        return;
    // One frame later, once the list has placed the moved row.
    toolkit::CallLater::call(list, [list, policy] {
        if (list)
            list->setVerticalScrollBarPolicy(policy);
    });
}

bool MoreItemRenderer::eventFilter(QObject* watched, QEvent* event) {
    // The event type is tested before the cast, which is valid only for a mouse event.
    if (watched == m_dragHandle && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        handleDragRegionMouseDown();
        return true;
    }
    if (m_draggedList && event->type() == QEvent::MouseButtonRelease)
        restoreTouchMode(); // seen on its way to the list, which ends the move
    return QWidget::eventFilter(watched, event);
}
