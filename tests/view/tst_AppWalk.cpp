// CTest cases: theDemoMemberWalksTheDashboardAndSchedule theDemoMemberWalksTheSiteAdministration
// theDemoMemberWalksTheReports theDemoMemberWalksARecordAndMoreThenSignsOut
// theWalkFollowsAHospitalSwitch theWalkStartsAfreshAtEachOfThreeHospitals
#include "ChartTaps.h"
#include "FreshAppRun.h"
#include "Screenshot.h"
#include "TourTextChecks.h"
#include "helper/alert/Alert.h"
#include "helper/wrapper/UserPermissionWrapper.h"
#include "model/ModelLocator.h"
#include "model/VetPortabilityHospital.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ItemRenderer.h"
#include "toolkit/ListView.h"
#include "toolkit/PopUpManager.h"
#include "toolkit/View.h"
#include "toolkit/ViewMenu.h"
#include "toolkit/ViewNavigator.h"
#include "view/apptools/MenuListView.h"
#include "view/configuration/HospitalListConfiguration.h"
#include "view/login/LoginView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextStream>

#include <memory>

// A walk through the app as the demo run starts it: sign in, every tab and what its rows open,
// a client, a patient and each of its sections, the site administration and its reports, a
// hospital switch and the sign-out. Each step keeps a picture and the texts it showed, and
// checks what a machine can: the hospital shown is the chosen one, the rows under a record
// belong to it, and no step ends in an error.
class TestAppWalk : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshAppRun> m_run;
    // Raised by step() and put in front of every failure, so a failure noted between two steps
    // carries the number of the earlier one.
    int m_step = 0;
    // Findings are collected here instead of ending the test, so one wrong row does not hide what
    // the rest of the walk would show. expectNoContradiction() turns them into a test failure at
    // the end.
    QStringList m_failures;
    // The record the shown rows must belong to, while the walk is inside one.
    QVariant m_clientId;
    // While this or m_clientId is invalid, step() skips the matching check. The walk sets each on
    // entering a record and clears it on leaving, before rows of others may be listed again.
    QVariant m_animalId;
    // The badge of the menu row the step opened.
    int m_badge = 0;

    ModelLocator* model() { return ModelLocator::getInstance(); }
    toolkit::ViewNavigator* navigator() { return m_run->app->activeNavigator(); }
    // Null when there is no active navigator or it has no view; the helpers below test for this or
    // verify it.
    toolkit::View* activeView() { return navigator() ? navigator()->activeView() : nullptr; }

    // Until the stand-in has heard nothing new for a while: what the step asked for has come.
    void settle() {
        (void)m_run->waitForQuiet();
        QTest::qWait(350); // the navigator's slide
    }

    // Collects the visible texts of labels, buttons and line edits below root, not of root itself.
    // A null root gives an empty list.
    static QStringList shownTexts(QWidget* root) {
        QStringList texts;
        if (!root)
            return texts;
        for (QWidget* widget : root->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(root) || !widget->isVisible())
                continue;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                text = button->text();
            else if (auto* line = qobject_cast<QLineEdit*>(widget))
                text = line->text();
            // Runs of white space, line breaks included, become one space, so each text takes a
            // single line in walk.txt and can be compared as a whole.
            text = text.simplified();
            if (!text.isEmpty())
                texts << text;
        }
        return texts;
    }

    void fail(const QString& what) { m_failures << QStringLiteral("%1: %2").arg(m_step).arg(what); }

    // The picture and texts of one step; an error alert there is a failure of the walk.
    void step(const QString& name) {
        // Settling comes first so that the picture, the texts and the row checks all describe the
        // finished screen.
        settle();
        // Counted up before the tag is built, so the first step is 1. The sign-in step of the
        // reports walk gives walk_theDemoMemberWalksTheReports_01_login; the zero keeps the
        // pictures in order when sorted by name.
        ++m_step;
        const QString tag = QStringLiteral("walk_%1_%2")
                                .arg(QTest::currentTestFunction())
                                .arg(m_step, 2, 10, QLatin1Char('0')) +
                            QLatin1Char('_') + name;
        Screenshot::save(m_run->app.get(), tag);
        QStringList texts = shownTexts(m_run->app.get());
        // Any open alert is logged at the head of the texts, but only one titled Error counts as a
        // failure, since questions and notices belong to a normal walk.
        if (Alert::alert && Alert::alert->isOpen()) {
            texts.prepend(
                QStringLiteral("ALERT %1: %2").arg(Alert::alert->title(), Alert::alert->text()));
            if (Alert::alert->title() == QLatin1String("Error"))
                fail(name + QStringLiteral(" ended in the alert \"") + Alert::alert->text() +
                     QLatin1Char('"'));
        }
        // Without this variable nothing is logged, while all checks below still run.
        const QByteArray folder = qgetenv("SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QFile log(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("walk.txt")));
            // Opened for appending because every step, and every test of the walk, adds to the
            // same log.
            if (log.open(QIODevice::Append | QIODevice::Text)) {
                QTextStream out(&log);
                out << "== " << tag << " [" << (activeView() ? activeView()->title() : QString())
                    << "] hospital " << model()->HOSPITAL_KEY() << " client "
                    << m_clientId.toString() << " patient " << m_animalId.toString() << '\n';
                // Puts the badge of the tapped row beside the length of the list it opened, for a
                // reader to compare. The walk itself does not judge the two numbers.
                if (m_badge > 0 && visibleList())
                    out << "  BADGE " << m_badge << " over "
                        << visibleList()->dataProvider()->length() << " rows\n";
                for (const QString& text : std::as_const(texts))
                    out << "  " << text << '\n';
            }
        }
        // The badge belongs to the step just logged; left in place it would be printed over the
        // next, unrelated list.
        m_badge = 0;
        for (const QString& fault : tourtext::textFaults(m_run->app.get()))
            fail(name + QStringLiteral(": ") + fault);
        checkRowsOfTheHospital(name);
        if (m_clientId.isValid())
            checkRowsBelongTo(name, {QStringLiteral("ClientId"), QStringLiteral("OwnerId")},
                              m_clientId);
        if (m_animalId.isValid())
            checkRowsBelongTo(name,
                              {QStringLiteral("AnimalId"), QStringLiteral("PetClinicId"),
                               QStringLiteral("PatientId")},
                              m_animalId);
        // Closed only at the end, because the picture, the alert's text and the text checks above
        // need it open.
        FreshAppRun::closeAlerts();
    }

    // Every row of a visible list that names its hospital names the one in use.
    void checkRowsOfTheHospital(const QString& name) {
        // The member's own watch list and viewed records ask by user, not by hospital: their
        // rows name the hospital each belongs to and open there.
        const QString title = activeView() ? activeView()->title() : QString();
        // These two lists may mix hospitals, so the rule that each row names the hospital in use
        // does not hold for them.
        if (title == QLatin1String("Watchlist") || title == QLatin1String("Recently Viewed"))
            return;
        const QVariant inUse = model()->HOSPITAL_KEY();
        // Goes through the whole app and not just the active view, so a visible list elsewhere in
        // the window is checked too.
        for (toolkit::ListView* list : m_run->app->findChildren<toolkit::ListView*>()) {
            if (!list->isVisible() || !list->dataProvider())
                continue;
            for (const QVariant& value : list->dataProvider()->toList()) {
                if (!Record::isRecord(value))
                    continue;
                const QVariant hospital = Record::from(value).value(QStringLiteral("HospitalId"));
                // A row without a hospital, or with an id of 0 or less, is passed over. With
                // hospital 54 in use, a row of 54 or 0 passes and one of 12 fails. Comparing as
                // doubles lets an int and a double of the same value agree.
                if (hospital.isValid() && !hospital.isNull() && hospital.toDouble() > 0 &&
                    hospital.toDouble() != inUse.toDouble())
                    fail(QStringLiteral("%1 lists a row of hospital %2 at hospital %3")
                             .arg(name, hospital.toString(), inUse.toString()));
            }
        }
    }

    // Rows of every visible list whose field `field` is set: each must hold `id`.
    void checkRowsBelongTo(const QString& name, const QStringList& fields, const QVariant& id) {
        if (!activeView())
            return;
        // Unlike the hospital check, this looks only at the active view, since lists outside it
        // need not belong to the open record.
        for (toolkit::ListView* list : activeView()->findChildren<toolkit::ListView*>()) {
            if (!list->isVisible() || !list->dataProvider())
                continue;
            for (const QVariant& value : list->dataProvider()->toList()) {
                if (!Record::isRecord(value))
                    continue;
                // Each field is judged alone. For client 7, a row with ClientId 7 and OwnerId 9
                // fails once, for OwnerId; a row that has only a ClientId of 7 passes.
                for (const QString& field : fields) {
                    const QVariant held = Record::from(value).value(field);
                    if (held.isValid() && !held.isNull() && held.toDouble() != 0 &&
                        held.toDouble() != id.toDouble())
                        fail(QStringLiteral("%1 lists a row whose %2 is %3, not %4")
                                 .arg(name, field, held.toString(), id.toString()));
                }
            }
        }
    }

    // Returns the first visible list in the order of findChildren(), or null when the screen has
    // none. The result must not be kept over a change of screen, so the walk asks again each time.
    toolkit::ListView* visibleList(const char* objectName = nullptr) {
        toolkit::View* view = activeView();
        if (!view)
            return nullptr;
        for (toolkit::ListView* list : view->findChildren<toolkit::ListView*>())
            if (list->isVisible() && (!objectName || list->objectName() == objectName))
                return list;
        return nullptr;
    }

    // Gives one entry per row, an empty one where the field is absent, so that a position in the
    // result is also the index of the row to tap. A null list gives no entries.
    static QStringList rowLabels(toolkit::ListView* list, const QString& field = "label") {
        QStringList labels;
        if (list && list->dataProvider())
            for (const QVariant& row : list->dataProvider()->toList())
                labels << Record::from(row).value(field).toString();
        return labels;
    }

    static void tapRow(toolkit::ListView* list, int index) { FreshAppRun::tapRow(list, index); }

    // A failed QVERIFY leaves only this helper, not the test that called it. The callers wait for
    // a new screen afterwards, and that wait fails as well when nothing was tapped.
    void tapLabel(QWidget* label) {
        QVERIFY(label);
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        QCoreApplication::processEvents();
    }

    void back() {
        // Going back may delete the view. The QPointer then turns null, which also differs from
        // the new active view, so the wait below ends either way.
        QPointer<toolkit::View> leaving = activeView();
        FreshAppRun::closeAlerts();
        // The result of the wait that follows is ignored on purpose of flow: if the view does not
        // change within 3 seconds the walk carries on, and the next step shows where it is.
        m_run->app->backKey();
        (void)QTest::qWaitFor([&] { return activeView() != leaving.data(); }, 3000);
        QTest::qWait(350);
    }

    void chooseFromViewMenu(const char* item) {
        toolkit::View* view = activeView();
        QVERIFY(view);
        // The menu is built when shown, so it is looked up only after isViewMenuOpen() has become
        // true. The item is then found by its object name, not by its text.
        navigator()->showViewMenu();
        QTRY_VERIFY(navigator()->isViewMenuOpen());
        auto* menu = m_run->app->findChild<toolkit::ViewMenu*>(QStringLiteral("viewMenu"));
        QVERIFY(menu);
        auto* button = menu->findChild<QPushButton*>(QString::fromLatin1(item));
        QVERIFY2(button, item);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Chooses the hospital of this name in the pop-up and returns its id.
    double chooseHospital(const QString& hospitalName) {
        HospitalListConfiguration* popUp = FreshAppRun::waitForHospitalPopUp();
        if (!popUp)
            return 0;
        const QList<VetPortabilityHospital*> hospitals = model()->ALL_HOSPITAL();
        // Stays 0 when no hospital has this name, and 0 is also returned when no pop-up came.
        // Callers that compare the result with HOSPITAL_KEY then fail there.
        double chosen = 0;
        for (int i = 0; i < hospitals.size(); ++i)
            if (hospitals.at(i)->HospitalName().simplified() == hospitalName) {
                // Relies on the pop-up listing the hospitals in the same order as ALL_HOSPITAL,
                // since the index of the one serves as the row of the other.
                tapRow(popUp->list(), i);
                chosen = hospitals.at(i)->HospitalId();
            }
        // Taken between the choice and the OK button, so that the picture shows the chosen row;
        // the pop-up is expected to close afterwards.
        step(QStringLiteral("hospital_popup"));
        QTest::mouseClick(popUp->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        return chosen;
    }

    void signIn(const QString& user, const QString& password) {
        auto* login = qobject_cast<LoginView*>(m_run->app->nav1->activeView());
        QVERIFY(login);
        // The form must have reached its default state before anything is typed into it.
        QTRY_COMPARE(login->currentState(), QStringLiteral("default"));
        // This step comes before the typing, so the picture and the logged texts show the form as
        // it was first met.
        step(QStringLiteral("login"));
        QTest::keyClicks(login->findChild<QLineEdit*>(QStringLiteral("txtEmail")), user);
        QTest::keyClicks(login->findChild<QLineEdit*>(QStringLiteral("txtPassword")), password);
        QTest::mouseClick(login->findChild<QPushButton*>(QStringLiteral("btnLogin")),
                          Qt::LeftButton);
    }

    // Read from the model's hospital record, not from HOSPITAL_KEY. After a switch the two may
    // change at different moments, so the switch walk waits for each.
    QString hospitalName() {
        return Record::from(model()->HOSPITAL()).value(QStringLiteral("HospitalName")).toString();
    }

    // Back to `length` views on tab `tab`, whatever a row opened on the way. The navigator
    // drops the views below the top one, so a screen is known by its place.
    void returnTo(int tab, int length) {
        FreshAppRun::closeAlerts();
        // Alerts and pop-ups go first, so that nothing lies over the screens being popped.
        for (toolkit::PopUp* open : toolkit::PopUpManager::openPopUps())
            open->close();
        if (m_run->app->selectedIndex() != tab) {
            // A record link may have opened on another tab: leave that tab as it was.
            toolkit::ViewNavigator* other = m_run->app->activeNavigator();
            // Stops at one view, since the first screen of a tab is its root and has to stay.
            while (other && other->length() > 1)
                other->popView();
            m_run->app->setSelectedIndex(tab);
        }
        toolkit::ViewNavigator* nav = m_run->app->navigatorAt(tab);
        // Only ever pops. If the stack is already shorter than length nothing is done, and the
        // title check in visitEveryRow() notices the wrong screen.
        while (nav->length() > length)
            nav->popView();
        QTest::qWait(350);
    }

    // Opens each row of the visible list in turn (at most `most`) and, `depth` deep, the first
    // `nestedMost` rows of what those open.
    void visitEveryRow(const QString& prefix, int depth, int most = 12, int nestedMost = 1) {
        toolkit::ListView* list = visibleList();
        if (!list || !list->dataProvider())
            return;
        // Tab, stack length and title together identify this screen. They are taken before the
        // first tap, because the view object itself may not survive the visits.
        const int tab = m_run->app->selectedIndex();
        const int length = navigator()->length();
        const QString title = activeView()->title();
        // With 20 rows and the default limit of 12, rows 0 to 11 are visited; a list of 5 is
        // visited whole.
        const int rows = std::min<int>(list->dataProvider()->length(), most);
        for (int i = 0; i < rows; ++i) {
            // The list is fetched again in each round, as coming back may have built the screen
            // anew. It may also be shorter by then, which ends the loop.
            toolkit::ListView* now = visibleList();
            if (!now || now->dataProvider()->length() <= i)
                break;
            QString label = Record::from(now->dataProvider()->getItemAt(i))
                                .value(QStringLiteral("label"))
                                .toString();
            if (label.isEmpty())
                label = QString::number(i);
            // Read before the tap, which may take the list and its rows away.
            const QVariant badge =
                Record::from(now->dataProvider()->getItemAt(i)).value(QStringLiteral("Count"));
            tapRow(now, i);
            settle();
            m_badge = badge.toInt();
            // A row counts as opened when the tab or the depth of the stack has changed. A row
            // that does neither and opens no pop-up is skipped without a step.
            const bool moved =
                m_run->app->selectedIndex() != tab || navigator()->length() != length;
            const bool popUp = !toolkit::PopUpManager::openPopUps().isEmpty();
            if (!moved && !popUp)
                continue;
            step(prefix + QLatin1Char('_') + label);
            // The nested call takes nestedMost as its limit and falls back to 1 for the level
            // below. With depth 3 and both limits at 12, the walk opens up to 12 rows, up to 12 in
            // each list those open, and only the first row on the third level.
            if (moved && depth > 1)
                visitEveryRow(prefix + QLatin1Char('_') + label, depth - 1, nestedMost);
            returnTo(tab, length);
            // A mismatch ends this level at once, because further taps would land on the wrong
            // list.
            QVERIFY2(activeView() && activeView()->title() == title,
                     qPrintable(QStringLiteral("%1 %2: back on tab %3 at %4, not %5")
                                    .arg(prefix, label)
                                    .arg(m_run->app->selectedIndex())
                                    .arg(activeView() ? activeView()->title() : QString(), title)));
        }
    }

    // The visible label of this name and text in the active screen.
    QLabel* shownLabel(const char* objectName, const QString& text) {
        // Many rows use the same object name, so the text decides. It has to match exactly, and
        // null is returned when no visible label does.
        for (QLabel* label : activeView()->findChildren<QLabel*>(QString::fromLatin1(objectName)))
            if (label->isVisible() && label->text() == text)
                return label;
        return nullptr;
    }

    // Each patient row of a search shows the phone of the client row of its owner.
    void checkOwnersPhones() {
        // Phones by client id. All rows are sorted first and compared afterwards, because a
        // patient may be listed before its owner.
        QHash<double, QString> phones;
        QList<Record> patients;
        for (const QVariant& value : visibleList()->dataProvider()->toList()) {
            const Record row = Record::from(value);
            // AnimalId is tested first, so a patient row that also has a ClientId is not taken for
            // a client.
            if (row.contains(QStringLiteral("AnimalId")))
                patients << row;
            else if (row.contains(QStringLiteral("ClientId")))
                phones.insert(row.value(QStringLiteral("ClientId")).toDouble(),
                              row.value(QStringLiteral("ClientPhone")).toString());
        }
        for (const Record& patient : std::as_const(patients)) {
            const double owner = patient.value(QStringLiteral("OwnerId")).toDouble();
            // An owner who is not among the results cannot be compared and is passed over. If
            // client 7 is listed with one number, each patient with OwnerId 7 must show exactly
            // that text.
            if (phones.contains(owner) &&
                phones.value(owner) != patient.value(QStringLiteral("OwnerPhone")).toString())
                fail(QStringLiteral("%1 shows the phone %2, its owner's row %3")
                         .arg(patient.value(QStringLiteral("Name")).toString(),
                              patient.value(QStringLiteral("OwnerPhone")).toString(),
                              phones.value(owner)));
        }
    }

    void search(const QString& words) {
        auto* clue = activeView()->findChild<QLineEdit*>(QStringLiteral("txClue"));
        QVERIFY(clue);
        // Cleared first because keyClicks() adds to what is there. With empty words the search is
        // then sent with an empty field.
        clue->clear();
        QTest::keyClicks(clue, words);
        // Measured before the click: the results are known to have opened when the stack has grown
        // beyond this length.
        const int length = navigator()->length();
        QTest::mouseClick(activeView()->findChild<QPushButton*>(QStringLiteral("btnSearch")),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(navigator()->length() > length, 15000);
    }

    // The About screen names the hospital in use.
    void checkAbout(const QString& name) {
        chooseFromViewMenu("aboutItem");
        settle();
        step(name);
        auto* shown = activeView()->findChild<QLabel*>(QStringLiteral("lblHospital"));
        QVERIFY(shown);
        // Noted as a failure instead of verified, so back() still runs and the walk continues from
        // the screen it expects.
        if (shown->text() != hospitalName())
            fail(QStringLiteral("About names %1 at %2").arg(shown->text(), hospitalName()));
        back();
    }

    // Signs in as the README's demo member, who chooses Riverside.
    void signInAsTheDemoMember() {
        signIn(QStringLiteral("demo"), QStringLiteral("demo1234"));
        const double chosen = chooseHospital(QStringLiteral("Riverside Animal Hospital"));
        QVERIFY(m_run->landedOnMenu());
        // The id chosen in the pop-up must be the one the model now uses, which also catches a
        // choice that returned 0.
        QCOMPARE(model()->HOSPITAL_KEY(), chosen);
        QCOMPARE(hospitalName(), QStringLiteral("Riverside Animal Hospital"));
    }

    void expectNoContradiction() {
        // The findings are joined one per line, so a single run reports everything the walk came
        // across.
        QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char('\n'))));
    }

private slots:
    // The same test object serves all walks, so the counter, the findings and the record ids must
    // start afresh. Each walk also gets its own app, which begins at the sign-in.
    void init() {
        m_run = std::make_unique<FreshAppRun>();
        QVERIFY(m_run->isRunning());
        m_run->start();
        m_step = 0;
        m_failures.clear();
        m_clientId = {};
        m_animalId = {};
    }
    void cleanup() { m_run.reset(); }

    void theDemoMemberWalksTheDashboardAndSchedule() {
        signInAsTheDemoMember();
        // A failed check inside the sign-in helper returns only from that helper. Without this
        // test the walk would go on while not signed in.
        if (QTest::currentTestFailed())
            return;
        // Dashboard: every list and the first record of each.
        m_run->app->setSelectedIndex(0);
        step(QStringLiteral("dashboard"));
        visitEveryRow(QStringLiteral("dashboard"), 2);

        // Schedule and one appointment.
        m_run->app->setSelectedIndex(2);
        step(QStringLiteral("schedule"));
        // Depth 1 and a limit of 2: the first two rows are opened, and nothing inside them.
        visitEveryRow(QStringLiteral("schedule"), 1, 2);
        expectNoContradiction();
    }

    void theDemoMemberWalksTheSiteAdministration() {
        signInAsTheDemoMember();
        if (QTest::currentTestFailed())
            return;
        // Site administration and its lists.
        m_run->app->setSelectedIndex(3);
        step(QStringLiteral("halverns"));
        // The second 12 widens the second level, where the default would open just one row of each
        // list.
        visitEveryRow(QStringLiteral("halverns"), 3, 12, 12);
        expectNoContradiction();
    }

    void theDemoMemberWalksTheReports() {
        signInAsTheDemoMember();
        if (QTest::currentTestFailed())
            return;
        // Every report and its chart.
        m_run->app->setSelectedIndex(3);
        step(QStringLiteral("halverns"));
        tapRow(visibleList(), rowLabels(visibleList()).indexOf(QStringLiteral("Reports")));
        settle();
        // The stack length with the list of reports on top. It tells whether a tap opened
        // something, and it is the depth to come back to.
        const int reports = navigator()->length();
        // The names are read once, because the list itself is fetched again for every tap; the
        // index links the two.
        const QStringList names = rowLabels(visibleList());
        for (int i = 0; i < names.size(); ++i) {
            tapRow(visibleList(), i);
            settle();
            if (navigator()->length() == reports)
                continue;
            step(QStringLiteral("reports_") + names.at(i));
            // The first period of a line chart opens that period's own days.
            ChartPanel* chart = activeView()->findChild<ChartPanel*>();
            // Only a visible chart that has lines is tapped. Other kinds, and a first point
            // without a position, leave the report at its one step.
            if (chart && chart->isVisible() && !ChartTaps::lines(chart).isEmpty()) {
                const QPoint first = ChartTaps::pointAt(chart, 0, 0);
                if (!first.isNull()) {
                    ChartTaps::tap(chart, first);
                    settle();
                    step(QStringLiteral("reports_") + names.at(i) + QStringLiteral("_first"));
                }
            }
            // Drops the report and, if the tap on the chart opened another screen, that one too.
            returnTo(3, reports);
        }
        returnTo(3, 1);
        expectNoContradiction();
    }

    void theDemoMemberWalksARecordAndMoreThenSignsOut() {
        signInAsTheDemoMember();
        if (QTest::currentTestFailed())
            return;
        // Search, a client and each of its sections, a patient and each of its sections.
        m_run->app->setSelectedIndex(1);
        step(QStringLiteral("search"));
        search(QStringLiteral("Berg"));
        step(QStringLiteral("search_results"));
        checkOwnersPhones();
        // The results screen is the base for both records below: each is left by returning to this
        // depth on tab 1.
        const int results = navigator()->length();
        tapLabel(shownLabel("lblClientName", QStringLiteral("Anna Berg")));
        QTRY_VERIFY_WITH_TIMEOUT(navigator()->length() > results, 10000);
        settle();
        // Taken from the model after settling, when the client's record has come. From here on
        // step() checks each listed row against it.
        m_clientId = Record::from(model()->clientInfo()).value(QStringLiteral("ClientId"));
        QVERIFY(m_clientId.isValid());
        step(QStringLiteral("client"));
        // Only the end of the label is compared, which leaves room for something before the name.
        QVERIFY(activeView()
                    ->findChild<QLabel*>(QStringLiteral("lblClientName"))
                    ->text()
                    .endsWith(QStringLiteral("Anna Berg")));
        visitEveryRow(QStringLiteral("client"), 2);
        returnTo(1, results);
        // Must be cleared before the patient is opened, or the rows there would be held against
        // the client's id.
        m_clientId = {};

        tapLabel(shownLabel("lblPatientName", QStringLiteral("Rex")));
        QTRY_VERIFY_WITH_TIMEOUT(navigator()->length() > results, 10000);
        settle();
        m_animalId = Record::from(model()->petInfo()).value(QStringLiteral("AnimalId"));
        step(QStringLiteral("patient"));
        // Up to 30 sections instead of the default 12, and the first row of each list they open.
        visitEveryRow(QStringLiteral("patient"), 2, 30);
        returnTo(1, results);
        m_animalId = {};
        returnTo(1, 1);

        // The screens of More, About and the sign-out.
        m_run->app->setSelectedIndex(0);
        QTest::qWait(350);
        QAbstractButton* more = nullptr;
        // More than one screen can hold a button of this name, so the last visible one is used.
        for (auto* button : m_run->app->findChildren<QAbstractButton*>(QStringLiteral("btnMore")))
            more = button->isVisible() ? button : more;
        QVERIFY(more);
        QTest::mouseClick(more, Qt::LeftButton);
        settle();
        step(QStringLiteral("more"));
        visitEveryRow(QStringLiteral("more"), 2);
        // Each confirmation list under its badge.
        tapRow(visibleList(), rowLabels(visibleList()).indexOf(QStringLiteral("Appt Tools")));
        settle();
        tapRow(visibleList(), rowLabels(visibleList()).indexOf(QStringLiteral("Confirmations")));
        settle();
        // Every row opened here passes its Count to step(), which logs it beside the length of the
        // list that opened.
        visitEveryRow(QStringLiteral("confirmations"), 2);
        // The view menu for About is opened from the first screen of tab 0, so the stack is
        // unwound first.
        returnTo(0, 1);
        checkAbout(QStringLiteral("about"));

        chooseFromViewMenu("logoutItem");
        QTRY_VERIFY(Alert::alert && Alert::alert->isOpen());
        // Signing out asks first; the walk answers with the button named YES, and the login screen
        // must then become active on nav1.
        QTest::mouseClick(Alert::alert->findChild<QPushButton*>(QStringLiteral("YES")),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<LoginView*>(m_run->app->nav1->activeView()), 15000);
        step(QStringLiteral("signed_out"));
        expectNoContradiction();
    }

    // After a switch every tab is at its first screen, named for the hospital in use, and
    // its menu lists only what the member holds there (or says nothing is, offering another).
    void checkTabsAt(const QString& hospital) {
        for (int tab = 0; tab < m_run->app->navigatorCount(); ++tab) {
            // The tab is selected and settled before its navigator is examined, so that a screen
            // which loads on activation has its rows.
            m_run->app->setSelectedIndex(tab);
            settle();
            toolkit::ViewNavigator* nav = m_run->app->navigatorAt(tab);
            step(QStringLiteral("tab%1").arg(tab));
            if (nav->length() != 1)
                fail(QStringLiteral("tab %1 holds %2 screens at %3")
                         .arg(tab)
                         .arg(nav->length())
                         .arg(hospital));
            if (nav->firstViewNote() != hospital)
                fail(QStringLiteral("tab %1 names %2 at %3")
                         .arg(tab)
                         .arg(nav->firstViewNote(), hospital));
            auto* note = nav->findChild<QLabel*>(QStringLiteral("firstViewNote"));
            if (!note || !note->isVisible())
                fail(QStringLiteral("tab %1 does not show the hospital's name").arg(tab));
            // The cast is null for a tab whose first screen is no menu, and the checks of rows and
            // of the empty message do not apply there.
            auto* menu = qobject_cast<MenuListView*>(nav->activeView());
            if (!menu)
                continue;
            for (const QVariant& row : menu->listMenu()->toList()) {
                const QString key =
                    Record::from(row).value(QStringLiteral("permission")).toString();
                // A row without a key is open to everyone. One with a key may be listed only if
                // the member holds that permission at the hospital now in use.
                if (!key.isEmpty() && !UserPermissionWrapper::getSinglePermission(key))
                    fail(QStringLiteral("tab %1 lists %2 at %3 without its key")
                             .arg(tab)
                             .arg(Record::from(row).value(QStringLiteral("label")).toString(),
                                  hospital));
            }
            // An empty menu is allowed, but it must show its message with the hospital's name in
            // it and the button for switching.
            if (menu->listMenu()->length() == 0) {
                if (!menu->noPermittedRows()->isVisible() ||
                    !menu->noPermittedRows()->text().contains(hospital) ||
                    !menu->switchHospitalButton()->isVisible())
                    fail(QStringLiteral("tab %1 is empty at %2 without saying so")
                             .arg(tab)
                             .arg(hospital));
            }
        }
        // Ends on tab 0, so the next switch starts from the same place each time.
        m_run->app->setSelectedIndex(0);
    }

    void switchTo(const QString& hospital) {
        FreshAppRun::closeAlerts();
        // Asks for the pop-up with an event from the active view. The other switch walk takes the
        // way through the view menu, so both are covered.
        activeView()->bubble(QStringLiteral("selectHospital"));
        const double chosen = chooseHospital(hospital);
        // Waits for the very id that was chosen. If the name was not in the list this is 0, and
        // the wait runs out.
        QTRY_COMPARE_WITH_TIMEOUT(model()->HOSPITAL_KEY(), chosen, 15000);
        // Permissions are loaded separately from the key. checkTabsAt() asks for them row by row,
        // so it must not start on those of the hospital just left.
        QTRY_VERIFY_WITH_TIMEOUT(!UserPermissionWrapper::isLoading(), 15000);
        settle();
    }

    void theWalkStartsAfreshAtEachOfThreeHospitals() {
        signIn(QStringLiteral("multi"), QStringLiteral("multi1234"));
        chooseHospital(QStringLiteral("Riverside Animal Hospital"));
        QVERIFY(m_run->landedOnMenu());
        settle();
        checkTabsAt(QStringLiteral("Riverside Animal Hospital"));
        // Something open in a tab at the hospital left.
        m_run->app->setSelectedIndex(3);
        settle();
        visitEveryRow(QStringLiteral("riverside"), 1, 1);
        // The visit above returned to the list, so the row is tapped once more and stays open.
        // After the switch, checkTabsAt() expects that tab back at a single screen.
        tapRow(visibleList(), 0);
        settle();
        for (const QString& hospital :
             {QStringLiteral("Oak Hill Veterinary Clinic"), QStringLiteral("Lakeside Pet Care")}) {
            switchTo(hospital);
            checkTabsAt(hospital);
        }
        expectNoContradiction();
    }

    void theWalkFollowsAHospitalSwitch() {
        signIn(QStringLiteral("multi"), QStringLiteral("multi1234"));
        chooseHospital(QStringLiteral("Riverside Animal Hospital"));
        QVERIFY(m_run->landedOnMenu());
        step(QStringLiteral("dashboard"));
        checkAbout(QStringLiteral("about"));

        chooseFromViewMenu("selectHospitalItem");
        const double chosen = chooseHospital(QStringLiteral("Oak Hill Veterinary Clinic"));
        // The key is waited for before the name is, as the record with the name may come later
        // than the switch itself.
        QTRY_COMPARE_WITH_TIMEOUT(model()->HOSPITAL_KEY(), chosen, 15000);
        settle();
        QTRY_COMPARE_WITH_TIMEOUT(hospitalName(), QStringLiteral("Oak Hill Veterinary Clinic"),
                                  15000);
        step(QStringLiteral("switched"));
        checkAbout(QStringLiteral("switched_about"));
        visitEveryRow(QStringLiteral("dashboard"), 1);

        m_run->app->setSelectedIndex(1);
        step(QStringLiteral("search"));
        auto* form = activeView()->findChild<QWidget*>(QStringLiteral("cbHospital"));
        QVERIFY(form);
        // The whole name must be one of the form's texts; a longer text that merely contains it
        // does not count.
        if (!shownTexts(form).contains(hospitalName()))
            fail(QStringLiteral("the search form chooses %1 at %2")
                     .arg(shownTexts(form).join(QLatin1Char(' ')), hospitalName()));
        // An empty search brings clients and patients without a filter by name, which gives the
        // hospital and phone checks rows to work on.
        search(QString());
        step(QStringLiteral("search_results"));
        checkOwnersPhones();

        m_run->app->setSelectedIndex(2);
        step(QStringLiteral("schedule"));
        visitEveryRow(QStringLiteral("schedule"), 1, 2);
        m_run->app->setSelectedIndex(3);
        step(QStringLiteral("halverns"));
        visitEveryRow(QStringLiteral("halverns"), 2);
        expectNoContradiction();
    }
};

QTEST_MAIN(TestAppWalk)
#include "tst_AppWalk.moc"
