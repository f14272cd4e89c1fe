#pragma once

#include "../../standin/MemberSignIn.h"
#include "../record/RecordTestApp.h"
#include "StandinPaths.h"
#include "helper/alert/Alert.h"
#include "platform/net/NetworkAccess.h"
#include "view/ScreenCatalog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

// The calculators' tests: the record screens' app with a member signed in on the member site
// (the document checks and the calculation service are member-site services).
class CalcTestApp : public RecordTestApp {
public:
    explicit CalcTestApp(const QString& userName = QStringLiteral("multi"),
                         quint32 memberId = 100345) {
        ScreenCatalog::registerAll();
        signedIn = MemberSignIn::openSession(userName, userName + QStringLiteral("1234"));
        ModelLocator::getInstance()->USER_DATA()->setMemberId(memberId);
    }
    // An alert a test left open is closed while the app still stands.
    ~CalcTestApp() { closeAlert(); }

    toolkit::View* active() const { return app->navigator()->activeView(); }
    toolkit::View* open(const QString& screen, const QVariant& data = {}) {
        toolkit::View* view = app->navigator()->pushView(screen, data);
        QCoreApplication::processEvents();
        return view;
    }
    template <class T = QWidget> T* find(const QString& name) const {
        return active() ? active()->findChild<T*>(name) : nullptr;
    }
    void type(const QString& field, const QString& text) {
        auto* edit = find<QLineEdit>(field);
        QVERIFY2(edit, qPrintable(field));
        edit->setText(text);
    }
    void press(const QString& button) {
        auto* widget = find<QAbstractButton>(button);
        QVERIFY2(widget, qPrintable(button));
        QTest::mouseClick(widget, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QString text(const QString& label) const {
        auto* line = find<QLabel>(label);
        return line ? line->text() : QStringLiteral("<no %1>").arg(label);
    }
    // Waits for a result screen's answer (its busy ring gone).
    bool waitForAnswer() {
        return QTest::qWaitFor(
            [this] {
                auto* ring = find<QWidget>(QStringLiteral("bi"));
                return ring && !ring->isVisible() && !networkBusy();
            },
            10000);
    }
    static bool networkBusy() {
        for (QNetworkReply* reply : NetworkAccess::manager()->findChildren<QNetworkReply*>())
            if (!reply->isFinished())
                return true;
        return false;
    }
    // The number a calculation request carried in an element.
    static double sent(const QByteArray& body, const QString& element) {
        const QRegularExpression pattern(QStringLiteral(":%1>([^<]*)<").arg(element));
        return pattern.match(QString::fromUtf8(body)).captured(1).toDouble();
    }
    // The bodies of the calculation requests, newest last.
    QList<QByteArray> calcRequests() const {
        QList<QByteArray> bodies;
        for (const StandinRequest& request :
             fixture->server().requestsTo(StandinPaths::CalcService))
            if (request.method == QLatin1String("POST"))
                bodies << request.body;
        return bodies;
    }
    // The alert on screen (one opened from another's close handler included).
    static Alert* shownAlert() {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* alert = qobject_cast<Alert*>(widget); alert && alert->isVisible())
                return alert;
        return nullptr;
    }
    static QString alertTitle() { return shownAlert() ? shownAlert()->title() : QString(); }
    static QString alertText() { return shownAlert() ? shownAlert()->text() : QString(); }
    static void closeAlert(const char* button = "OK") {
        if (Alert* alert = shownAlert()) {
            auto* pressed = alert->findChild<QPushButton*>(QString::fromLatin1(button));
            if (pressed)
                QTest::mouseClick(pressed, Qt::LeftButton);
            else
                alert->close();
        }
        QCoreApplication::processEvents();
    }

    bool signedIn = false;
};
