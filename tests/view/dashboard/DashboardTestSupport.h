#pragma once

// Helpers of the dashboard screens' tests: opening a review list, the component of a list row
// and taps on its parts.

#include "platform/amf/Record.h"
#include "toolkit/ItemRenderer.h"
#include "toolkit/ListView.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMetaProperty>
#include <QPushButton>
#include <QTest>

namespace dashboardtest {

// Pushes a review list and waits until its first page, asked by `operation`, is shown; null
// when it does not come.
template <typename List, typename TestApp> List* openReviewList(TestApp& t, const char* operation) {
    auto* view = t.app->template push<List>();
    if (!t.waitForCalls(QString::fromLatin1(operation)))
        return nullptr;
    if (!QTest::qWaitFor([view] { return !view->paging()->isLoading(); }, 5000))
        return nullptr;
    return view;
}

// Waits until a paged list has no page out and holds `rows` rows.
template <typename List> bool settled(List* view, int rows) {
    return QTest::qWaitFor(
        [&] { return !view->paging()->isLoading() && view->paging()->rows()->length() == rows; },
        10000);
}

// Scrolls a paged list to its end until it holds `rows` rows: the list measures new rows
// lazily, so the end moves as they come in.
template <typename List> bool pageIn(List* view, int rows) {
    return QTest::qWaitFor(
        [&] {
            if (view->paging()->isLoading())
                return false;
            if (view->paging()->rows()->length() == rows)
                return true;
            view->list()->setVerticalScrollPosition(view->list()->maxScrollPosition());
            return false;
        },
        10000);
}

inline void press(QWidget* screen, const char* button) {
    QTest::mouseClick(screen->findChild<QPushButton*>(button), Qt::LeftButton);
}

template <typename Component> Component* rowComponent(toolkit::ListView* list, int index) {
    list->ensureIndexIsVisible(index);
    QCoreApplication::processEvents();
    toolkit::ItemRenderer* row = list->rendererAt(index);
    return row ? row->findChild<Component*>() : nullptr;
}

// Clicks the named part (a button or tick box) of row `index`.
template <typename Component>
bool tapPart(toolkit::ListView* list, int index, const QString& part) {
    Component* row = rowComponent<Component>(list, index);
    if (!row)
        return false;
    auto* button = row->template findChild<QAbstractButton*>(part);
    if (!button || !button->isVisibleTo(row))
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// A field of a value as the stand-in received it: a record, or a typed value object.
inline QVariant field(const QVariant& value, const char* name) {
    if (Record::isRecord(value))
        return Record::from(value).value(QString::fromLatin1(name));
    if (const QMetaObject* meta = value.metaType().metaObject()) {
        const int index = meta->indexOfProperty(name);
        if (index >= 0)
            return meta->property(index).readOnGadget(value.constData());
    }
    return {};
}

inline QVariantList fieldOfEach(const QVariant& list, const char* name) {
    QVariantList values;
    for (const QVariant& item : list.toList())
        values << field(item, name);
    return values;
}

} // namespace dashboardtest
