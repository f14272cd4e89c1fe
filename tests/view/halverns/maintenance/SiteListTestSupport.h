/*
 * Opens a maintenance list, pages through it, ticks its rows and reads them back, for tests that
 * work on a SiteListFrame. Loading runs through the event loop, so the usual order is open(), then
 * settled() or pageIn(), and only then a look at the rows. The waiting helpers report a timeout as
 * false, and the caller has to verify that.
 */
#pragma once

#include "../../record/RecordTestApp.h"
#include "helper/viewerbase/PagedListController.h"
#include "toolkit/ArrayCollection.h"
#include "view/halverns/SiteListFrame.h"
#include "vo/halverns/PaginationVo.h"

#include <QCheckBox>
#include <QPushButton>

// What the tests of the maintenance lists share: opening a list, waiting for its pages,
// ticking rows, and pages of rows the stand-in answers by the page asked.
namespace sitelist {

// The page record among a call's arguments.
inline PaginationVo pagingOf(const QVariantList& arguments) {
    // The page record is found by its type and not by position, since the operations carry
    // different numbers of arguments before it. Without one, a default record is returned.
    for (const QVariant& argument : arguments)
        if (argument.canConvert<PaginationVo>())
            return argument.value<PaginationVo>();
    return {};
}

// `perPage` rows with ids from `firstId` + (page - 1) * 100, of `pages` pages, by the page
// asked for.
inline AmfGateway::Handler pages(const QString& idField, int firstId, int pages = 3,
                                 int perPage = 10) {
    return [=](const GatewayCall& call) {
        const int page = pagingOf(call.arguments).PageIndex;
        QVariantList rows;
        for (int i = 0; i < perPage; ++i) {
            // With firstId 101, the fourth row of page 2 (i = 3) gets 101 + 100 + 3 = 204. Ids
            // stay unique as long as perPage is at most 100.
            const int id = firstId + (page - 1) * 100 + i;
            rows << RecordTestApp::record({{idField, id},
                                           {"ClientName", QStringLiteral("Client %1").arg(id)},
                                           {"OwnerName", QStringLiteral("Owner %1").arg(id)},
                                           {"AccessName", QStringLiteral("access%1").arg(id)},
                                           {"AccessedDate", "12/27/2026 08:00:00"}});
        }
        return RecordTestApp::envelope(rows, true, {}, pages);
    };
}

inline SiteListFrame* open(RecordTestApp& t, const QString& screen, const QVariant& data = {}) {
    auto* view = qobject_cast<SiteListFrame*>(t.app->navigator()->pushView(screen, data));
    QCoreApplication::processEvents();
    return view;
}

inline bool settled(SiteListFrame* view) {
    // Looks a second time after 20 ms, because a further load may start right after the first one
    // ends. In that case the result is false, not a longer wait.
    return QTest::qWaitFor([&] { return !view->paging()->isLoading(); }, 10000) &&
           (QTest::qWait(20), !view->paging()->isLoading());
}

// Scrolls to the end until `rows` rows are in.
inline bool pageIn(SiteListFrame* view, int rows) {
    return QTest::qWaitFor(
        [&] {
            if (view->paging()->isLoading())
                return false;
            if (view->paging()->rows()->length() >= rows)
                return true;
            // Scrolling to the end is what makes the list ask for its next page, so this is
            // repeated on each poll until enough rows are in.
            view->list()->setVerticalScrollPosition(view->list()->maxScrollPosition());
            return false;
        },
        10000);
}

inline void tick(SiteListFrame* view, int index) {
    // A row has a renderer only while it is near the visible part, so it is scrolled into view
    // first. A failed QVERIFY leaves this helper but not the test that called it.
    QVERIFY(QTest::qWaitFor(
        [&] {
            view->list()->ensureIndexIsVisible(index);
            QCoreApplication::processEvents();
            return view->list()->rendererAt(index) != nullptr;
        },
        5000));
    auto* box = view->list()->rendererAt(index)->findChild<QCheckBox*>("chkSelected");
    QVERIFY(box);
    QTest::mouseClick(box, Qt::LeftButton);
}

inline QPushButton* button(QWidget* view, const char* name) {
    return view->findChild<QPushButton*>(QString::fromLatin1(name));
}

inline QVariant rowField(SiteListFrame* view, int index, const char* field) {
    return Record::from(view->paging()->rows()->getItemAt(index)).value(QString::fromLatin1(field));
}

inline bool markBarShown(QWidget* view) {
    return view->findChild<QWidget*>("markBar")->isVisible();
}

} // namespace sitelist
