/*
 * Lists the tests of one group and lets the ticked ones be archived or unarchived. The constructor
 * ties the list and the ReviewMarker to one collection, m_rows, which stays empty until the first
 * activate() takes the group's tests from data(). The marker then works on those rows, and the
 * callback given to both marks pops the screen.
 */
#include "view/halverns/dailyoverview/labwork/UnassociatedListLabworkView.h"

#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/ReviewMarker.h"
#include "platform/amf/Record.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/dailyoverview/labwork/LabArchiveMarks.h"
#include "view/halverns/dailyoverview/labwork/UnassociatedLabRenderer.h"
#include "view/halverns/dailyoverview/labwork/UnassociatedLabworkView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

UnassociatedListLabworkView::UnassociatedListLabworkView(QWidget* parent)
    : ViewBase(parent)
    , m_list(new toolkit::ListView(this))
    , m_btContainer(new QWidget(this))
    , m_btnArchive(new QPushButton(tr("Archive"), m_btContainer))
    , m_btnUnarchive(new QPushButton(tr("Unarchive"), m_btContainer)) {
    setTitle(tr("Unassociated Labwork Detail"));
    setKeptAlive(true);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRendererFactory([] { return new UnassociatedLabRenderer; });
    m_list->setDataProvider(&m_rows);
    m_btContainer->setObjectName(QStringLiteral("btContainer"));
    m_btnArchive->setObjectName(QStringLiteral("btnMark"));
    m_btnUnarchive->setObjectName(QStringLiteral("btnUnmark"));

    // "selected" must stay the field name that UnassociatedLabIetmRenderer writes on a tap, or the
    // marker would not find the ticked rows.
    m_marks = new ReviewMarker(this, &m_rows, m_btContainer, QStringLiteral("selected"));
    m_marks->watch(m_list);
    // The tests belong to the hospital the list loaded them under: after a switch the screen
    // closes rather than archive them under another key.
    auto* guard = new HospitalSwitchGuard(
        this, [this] { m_rows.setSource({}); }, HospitalSwitchGuard::OnSwitch::Close);
    guard->stamp();
    m_marks->setGuard(guard);
    // The navigator is looked up when the callback runs, not when the marks are built, and without
    // one there is nothing to pop.
    auto back = [this] {
        if (navigator())
            navigator()->popView();
    };
    // The tests are the list's own records, which the marks change in place.
    for (const bool archive : {true, false}) {
        ReviewMarker::Mark mark = LabArchiveMarks::mark(archive, back);
        mark.changesSharedRows = true;
        m_marks->addMark(archive ? m_btnArchive : m_btnUnarchive, std::move(mark));
    }
    toolkit::Events::listen(m_list, QStringLiteral("selectedDetail"),
                            [this](toolkit::Event& event) {
                                // The event bubbles up from the row and ends here, so no parent
                                // that listens for the same name handles it a second time.
                                event.stopPropagation();
                                UnassociatedLabworkView::openDetail(this, event.data);
                            });

    auto* strip = new QHBoxLayout(m_btContainer);
    strip->addWidget(m_btnArchive);
    strip->addWidget(m_btnUnarchive);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_list, 1);
    column->addWidget(m_btContainer);
    // The strip starts hidden because there are no rows to tick yet; activate() refreshes it once
    // they are in.
    m_btContainer->hide();
}

void UnassociatedListLabworkView::activate() {
    ViewBase::activate();
    // Coming back from a test's card activates the view again and must leave the rows and their
    // ticks as they are.
    if (m_started)
        return;
    // The group's tests, taken once.
    m_started = true;
    m_rows.setSource(Record::from(data()).value(QStringLiteral("Test")).toList());
    // A row can arrive already ticked, since the tick is a field of its record, so the bar is
    // refreshed after the rows are set.
    m_marks->refreshBar();
}
