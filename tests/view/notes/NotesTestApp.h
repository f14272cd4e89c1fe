#pragma once

#include "../record/GalleryTestApp.h"
#include "helper/component/Chooser.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/component/MultiSelectInputSkin.h"
#include "helper/viewerbase/ScreenClock.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "services/ServicesModule.h"
#include "toolkit/ListView.h"
#include "view/notes/NotesCatalog.h"

#include <QLineEdit>
#include <QPushButton>

// The notes screens against the stand-in, with the notes catalog registered and the screens
// they open stood in for by screens that remember their data.
namespace notestest {

inline QVariant record(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}

inline QVariant envelope(const QVariant& result, bool success = true, int pageCount = 1) {
    Record reply = Record::from(ServicesModule::successRecord());
    reply.set(QStringLiteral("IsSuccess"), success);
    reply.set(QStringLiteral("Result"), result);
    reply.set(QStringLiteral("PageCount"), pageCount);
    reply.set(QStringLiteral("Message"), success ? QString() : QStringLiteral("Refused"));
    return QVariant::fromValue(reply);
}

inline QVariant fault(const QString& text = QStringLiteral("Server down")) {
    return QVariant::fromValue(Fault::make(QStringLiteral("Server.Error"), text));
}

// A screen pushed by name that remembers its data and hands back what a test sets.
struct Opened {
    QString name;
    QVariant data;
};
inline QList<Opened> opened;
class StandInScreen : public toolkit::View {
public:
    explicit StandInScreen(QString name)
        : m_name(std::move(name)) {}

protected:
    void creationComplete() override { opened.append({m_name, data()}); }

private:
    QString m_name;
};
inline void standIn(const QStringList& names) {
    opened.clear();
    for (const QString& name : names)
        toolkit::ViewRegistry::add(name, [name] { return new StandInScreen(name); });
}

// Pops the screen on top, which hands back `value`.
inline void popWith(toolkit::ViewNavigator* navigator, const QVariant& value) {
    navigator->activeView()->setReturnObject(value);
    navigator->popView();
    QCoreApplication::processEvents();
}

// Presses the button of that name, as a user does.
inline void press(QWidget* parent, const char* name) {
    auto* button = parent->findChild<QPushButton*>(name);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// Picks the entry at `index` in a drop-down field, as a user does.
inline void pick(MultiSelectComponent* field, int index) {
    QVERIFY(field);
    QTest::mouseClick(field->inputDisplay(), Qt::LeftButton, {},
                      field->inputDisplay()->rect().center());
    QTRY_VERIFY(Chooser::chooser);
    QCoreApplication::processEvents();
    QWidget* row = Chooser::chooser->list()->rendererAt(index);
    QVERIFY(row);
    QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
    QCoreApplication::processEvents();
}

inline void scrollToEnd(toolkit::ListView* list) {
    QCoreApplication::processEvents();
    list->setVerticalScrollPosition(list->maxScrollPosition());
    QTest::qWait(100);
}

} // namespace notestest
