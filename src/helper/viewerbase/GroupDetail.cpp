#include "helper/viewerbase/GroupDetail.h"

#include "helper/RowCopy.h"
#include "helper/viewerbase/ReviewMarker.h"
#include "platform/amf/Record.h"
#include "toolkit/EmptyNotice.h"
#include "toolkit/ListView.h"
#include "toolkit/View.h"

#include <QAbstractButton>

GroupDetail::GroupDetail(toolkit::View* screen, toolkit::ListView* list, QAbstractButton* toggle,
                         QWidget* strip, const QString& tickField)
    : QObject(screen)
    , m_screen(screen)
    , m_toggle(toggle)
    , m_pending([](const QVariant& item) {
        return Record::from(item).value(QStringLiteral("Status")).toString() ==
               QLatin1String("Pending");
    })
    , m_marker(new ReviewMarker(screen, &m_rows, strip, tickField)) {
    // The strip opens on tick changes only: a group opened with ticked items shows them
    // ticked with the strip still closed.
    m_marker->setFollowsRows(false);
    m_marker->watch(list);
    list->setDataProvider(&m_rows);
    m_notice = toolkit::EmptyNotice::attach(list, {});
    if (m_toggle) {
        m_toggle->setCheckable(true);
        connect(m_toggle, &QAbstractButton::clicked, this, [this] { setShowAll(!m_showAll); });
    }
}

void GroupDetail::setItems(const QVariantList& items) {
    m_items = items;
    rebuild();
}

void GroupDetail::setPendingTest(std::function<bool(const QVariant&)> pending) {
    m_pending = std::move(pending);
    rebuild();
}

void GroupDetail::setShowAll(bool all) {
    m_showAll = all;
    if (m_toggle)
        m_toggle->setChecked(all);
    rebuild();
    emit showAllChanged(all);
}

void GroupDetail::rebuild() {
    // Fresh copies each time: ticks made on this screen are dropped.
    QVariantList shown;
    for (const QVariant& item : std::as_const(m_items))
        if (m_showAll || !m_pending || m_pending(item))
            shown << RowCopy::deep(item);
    // Once every item is reviewed the pending view says so rather than showing nothing.
    m_notice->setText(m_showAll || m_items.isEmpty() ? tr("No items")
                                                     : tr("Every item here is reviewed."));
    m_rows.setSource(shown);
}

std::function<void(const QVariantList&)> GroupDetail::goBackWith(const QVariant& flag,
                                                                 const QString& notice) const {
    return ReviewMarker::goBack(m_screen, flag, notice);
}
