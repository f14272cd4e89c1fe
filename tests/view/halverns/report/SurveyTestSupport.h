#pragma once

#include "../../record/RecordTestApp.h"
#include "ChooserTaps.h"
#include "ReportTestSupport.h"
#include "view/apptools/MenuRows.h"
#include "view/halverns/report/ReportRowRenderer.h"
#include "vo/halverns/PaginationVo.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

// What the survey and link tracker tests share: the member's keys, the pages a call asked for,
// scrolling a list to its end, and the chooser's taps.
namespace surveytest {

inline void holdKeys(const QStringList& keys) {
    MenuRows::setPermissionCheck([keys](const QString& key) { return keys.contains(key); });
}

inline PaginationVo pageOf(const GatewayCall& call, int position) {
    return call.arguments.value(position).value<PaginationVo>();
}

inline QVariantList idsOf(const QVariant& list) {
    QVariantList ids;
    for (const QVariant& id : list.toList())
        ids << id.toInt();
    return ids;
}

// The ids of the rows a list shows.
inline QVariantList shownIds(toolkit::ListView* list, const QString& field = "Id") {
    QVariantList ids;
    for (const QVariant& row : list->dataProvider()->toList())
        ids << Record::from(row).value(field).toInt();
    return ids;
}

inline QStringList shownTexts(toolkit::ListView* list, const QString& field) {
    QStringList texts;
    for (const QVariant& row : list->dataProvider()->toList())
        texts << Record::from(row).value(field).toString();
    return texts;
}

// Rows measure themselves as they come into view, so the end moves while the list scrolls
// there: scrolled again until it stays.
inline void scrollToEnd(toolkit::ListView* list) {
    for (int step = 0; step < 20; ++step) {
        QCoreApplication::processEvents();
        list->setVerticalScrollPosition(list->maxScrollPosition());
        if (list->distanceToEnd() <= 0)
            break;
    }
    QCoreApplication::processEvents();
}

using ChooserTaps::choose;

inline void closeChooser() {
    ChooserTaps::close();
}

// Ends a test: pop-ups closed, the member's own keys back, the application and stand-in gone.
inline void endTest(std::unique_ptr<RecordTestApp>& app) {
    ChooserTaps::close();
    while (Alert::alert)
        FrameTestApp::answerAlert();
    MenuRows::setPermissionCheck({});
    app.reset();
}

// The text lines of the two-line row at `index`.
inline QString secondLine(toolkit::ListView* list, int index) {
    list->ensureIndexIsVisible(index);
    QCoreApplication::processEvents();
    auto* row = qobject_cast<ReportRowRenderer*>(list->rendererAt(index));
    return row ? row->title()->text() + " / " + row->message()->text() : QString();
}

} // namespace surveytest
