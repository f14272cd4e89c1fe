/*
 * Pins the values that fresh settings models start with, and the static tables that lead from a
 * menu id to a view name, an icon and a view factory. Lists of records are compared by pulling one
 * member out of each entry with labels(). Two tests change a record of one model and look at
 * another, since models must not share records. Others cover the lookup of settings by user name,
 * names that no list mentions, which setter signals, and the class info that marks the desktop
 * fields.
 */
#include <QSignalSpy>
#include <QTest>

#include "model/ConfigurationDesktopModel.h"
#include "model/ConfigurationModel.h"
#include "model/GlobalAppConfig.h"
#include "model/UserConfigurationModel.h"
#include "platform/amf/Record.h"
#include "view/halverns/dailyoverview/ReceptionistCategoryDescirptorFactory.h"

#include "toolkit/View.h"
#include "toolkit/ViewRegistry.h"

namespace {
// Turns one member of each record into text, in list order, so numeric ids compare as strings such
// as "10".
QStringList labels(const QVariantList& entries, const char* member) {
    QStringList out;
    for (const QVariant& entry : entries)
        out << Record::from(entry).value(QLatin1String(member)).toString();
    return out;
}
} // namespace

// Defaults and static tables of the persisted settings models.
class TestSettingsModels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void configurationDefaults() {
        ConfigurationModel model;
        QCOMPARE(model.configVersion(), 0);
        QCOMPARE(model.lastUsername(), QString(""));
        QVERIFY(!model.isRememberLogin());
        QVERIFY(model.USER_CONFIGURATION().isEmpty());
        QCOMPARE(labels(model.confMenu(), "label"),
                 (QStringList{"Dashboard", "Search", "Schedule", "Halverns", "VeDuzov", "Tasks",
                              "Notes", "Calculators", "Appt Tools", "Online Activity", "Setting"}));
        // Ids are not positions: Search stands second with id 7, and Setting is last with id 8.
        // Ids 4 and 9 are absent here, though the static tables still know them.
        QCOMPARE(labels(model.confMenu(), "id"),
                 (QStringList{"0", "7", "1", "2", "3", "5", "6", "10", "11", "12", "8"}));
        for (const QVariant& entry : model.confMenu()) {
            // The keys are expected as label, id, value and not sorted, so a Record has to keep
            // its members in a fixed order of its own.
            QCOMPARE(Record::from(entry).keys(), (QStringList{"label", "id", "value"}));
            QCOMPARE(Record::from(entry).value("value"), QVariant(true));
        }
        QCOMPARE(labels(model.orderMenuNoHospital(), "label"),
                 (QStringList{"Schedule", "VeDuzov", "Dashboard"}));
        QVERIFY(model.schedule());
        QVERIFY(model.schedule()->showKeptApt() && model.schedule()->showLateApt());
        QVERIFY(model.halverns());
        QVERIFY(model.halverns()->selectedDoctorConfirmedAppt().isEmpty());
    }

    void modelsNeverShareMenuEntries() {
        ConfigurationModel first, second;
        // A write through the first model's entry would show up in the second if both drew on one
        // shared list of records.
        Record::from(first.confMenu().first()).set("value", false);
        QCOMPARE(Record::from(second.confMenu().first()).value("value"), QVariant(true));
    }

    void userSettingsDefaultsAndLookup() {
        ConfigurationModel model;
        QVERIFY(!model.userConfiguration("drsmith"));
        auto* user = new UserConfigurationModel;
        QCOMPARE(user->selectedHospitalId(), -1.0);
        QVERIFY(!user->rememberHospitalChoice());
        QVERIFY(user->savedMenu().isEmpty());
        QSignalSpy spy(&model, &ConfigurationModel::USER_CONFIGURATIONChanged);
        // The model becomes the parent and so owns the settings object from here on; user must not
        // be deleted separately.
        model.setUserConfiguration("drsmith", user);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(model.userConfiguration("drsmith"), user);
        QCOMPARE(user->parent(), &model);
        // User names are matched with regard to case, so DrSmith finds nothing and yields null.
        QVERIFY(!model.userConfiguration("DrSmith"));
    }

    // View and icon names follow no common rule (id 7 is SearchFormView with iconSearch, id 10
    // CalculatorView with iconChoc), so each id is spelled out. The table ends at 12; a new id
    // needs its own row, and the row past the end has to move.
    void menuIdTables_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("icon");
        QTest::newRow("dashboard") << 0 << "DashboardView"
                                   << "iconDashboard";
        QTest::newRow("schedule") << 1 << "ScheduleView"
                                  << "iconSchedule";
        QTest::newRow("halverns") << 2 << "HalvernsView"
                                  << "iconHalverns";
        QTest::newRow("veduzov") << 3 << "VeDuzovView"
                                 << "iconVeDuzov";
        QTest::newRow("chat, in no menu") << 4 << "Chat"
                                          << "iconChat";
        QTest::newRow("task") << 5 << "Task"
                              << "iconTask";
        QTest::newRow("notes") << 6 << "Notes"
                               << "iconNote";
        QTest::newRow("search") << 7 << "SearchFormView"
                                << "iconSearch";
        QTest::newRow("setting") << 8 << "MenuSettingView"
                                 << "iconSetting";
        QTest::newRow("links, in no menu") << 9 << "DefaultNoHospital"
                                           << "iconLink";
        QTest::newRow("calculators") << 10 << "CalculatorView"
                                     << "iconChoc";
        QTest::newRow("appt tools") << 11 << "AppToolsView"
                                    << "iconappTools";
        QTest::newRow("online activity") << 12 << "OnlineActivityView"
                                         << "iconOnlineAct";
        // One past the last id and, below, one before the first must both give empty names instead
        // of reading outside the table.
        QTest::newRow("past the table") << 13 << ""
                                        << "";
        QTest::newRow("negative") << -1 << ""
                                  << "";
    }

    void menuIdTables() {
        QFETCH(int, id);
        QFETCH(QString, view);
        QFETCH(QString, icon);
        QCOMPARE(ConfigurationModel::viewNameById(id), view);
        QCOMPARE(ConfigurationModel::getIconById(id), icon);
    }

    void viewsComeFromTheScreensRegistry() {
        // Id 4 maps to the name Chat, and until a factory is registered under that name the lookup
        // comes back empty.
        QVERIFY(!ConfigurationModel::getViewById(4));
        toolkit::ViewRegistry::add("Chat", [] {
            auto* view = new toolkit::View;
            view->setObjectName("chat");
            return view;
        });
        const auto factory = ConfigurationModel::getViewById(4);
        QVERIFY(factory);
        // The registered function makes a new view on each call, and the caller has to delete it.
        std::unique_ptr<toolkit::View> chat(factory());
        QCOMPARE(chat->objectName(), QStringLiteral("chat"));
        QVERIFY(!ConfigurationModel::getViewById(13));
        QVERIFY(!ConfigurationModel::getViewById(-1));
        // The registry is reached through static calls and is not tied to this test, so the entry
        // is taken out again.
        toolkit::ViewRegistry::remove("Chat");
    }

    void missingNamesAreSelected() {
        ConfigurationModel model;
        // Only an explicit false deselects a name. Adams is listed as false and Brown as true,
        // while Clark is not listed and counts as selected; so does Room 1, as no rooms are set
        // here.
        model.schedule()->setselectedDoctors({{"Dr. Adams", false}, {"Dr. Brown", true}});
        QVERIFY(!model.schedule()->isDoctorSelected("Dr. Adams"));
        QVERIFY(model.schedule()->isDoctorSelected("Dr. Brown"));
        QVERIFY(model.schedule()->isDoctorSelected("Dr. Clark"));
        QVERIFY(model.schedule()->isRoomSelected("Room 1"));
        model.halverns()->setselectedDoctorSendSurvey({{"Dr. Adams", false}});
        QVERIFY(!model.halverns()->isDoctorSelected("selectedDoctorSendSurvey", "Dr. Adams"));
        // The first argument picks the list by its property name. Adams is deselected for surveys
        // only, so the review list, where nothing was set, still answers true.
        QVERIFY(model.halverns()->isDoctorSelected("selectedDoctorSendReview", "Dr. Adams"));
    }

    void desktopDefaults() {
        ConfigurationDesktopModel model;
        QCOMPARE(model.cMVersion(), 0);
        QVERIFY(model.resetAttention());
        QCOMPARE(model.searchIndex(), 1);
        QVERIFY(!model.recordShowDeceasedPet());
        QCOMPARE(model.recordCalenderZoom(), 5);
        QCOMPARE(model.pageLabworkRecords(), 50);
        QCOMPARE(model.halvernChatAutoReplyResponseTime(), 90.0);
        QCOMPARE(model.halvernChatAutoReplyResponseText(),
                 QStringLiteral("I'll be with you in just a minute"));
        QVERIFY(!model.startDateRangeFollowUp().isValid());
        QVERIFY(!model.receptionistCategoryDescriptor().isValid());
        QCOMPARE(labels(model.confirmationAppointmentTools(), "type"),
                 (QStringList{"appointmentconfirmbyemail", "appointmentsms", "appointmentcall",
                              "appointmentemailmsg"}));
        QCOMPARE(labels(model.followupAppointmentTools(), "type"),
                 (QStringList{"sendsurvey", "sendreview"}));
        QCOMPARE(labels(model.taskAppointmentTools(), "type"),
                 (QStringList{"appointmentemails", "appointmentsbounce", "appointmentschedule",
                              "appointmentphotos"}));
        GlobalAppConfig* global = model.globalAppConfig();
        QVERIFY(global);
        QCOMPARE(global->appHeight(), 700.0);
        QCOMPARE(global->appWidth(), 110.0);
        QCOMPARE(global->fontColorSchedule(), 0xFFFFFFu);
        QCOMPARE(global->backgroudnColorNotes(), 0u);
        QCOMPARE(global->dateFormatString(), QStringLiteral("MM/DD/YYYY"));
        QCOMPARE(global->timeFormatString(), QStringLiteral("L:NN A"));
        // isNull() is stricter than a comparison with an empty string: a text that is empty but
        // not null would fail.
        QVERIFY(global->GanalyticAppID().isNull());
        QVERIFY(global->_hospitals().isEmpty());
    }

    // Ties the model's three tool lists to those of the factory, so they cannot drift apart
    // unnoticed. The title change further down checks that neither another model nor a new call to
    // the factory hands out the altered record.
    void freshDesktopModelStartsFromTheCategoryDefaults() {
        using Factory = ReceptionistCategoryDescirptorFactory;
        ConfigurationDesktopModel model;
        // The same records, field for field and in the same order, as the screens' defaults.
        QVERIFY(variantDeepEquals(model.taskAppointmentTools(), Factory::defaultTask()));
        QVERIFY(variantDeepEquals(model.confirmationAppointmentTools(),
                                  Factory::defaultConfirmationTools()));
        QVERIFY(variantDeepEquals(model.followupAppointmentTools(), Factory::defaultFollowUp()));
        // Each model starts from records of its own.
        ConfigurationDesktopModel other;
        Record::from(model.taskAppointmentTools().first())
            .set(QStringLiteral("title"), QStringLiteral("changed"));
        QCOMPARE(Record::from(other.taskAppointmentTools().first()).value("title").toString(),
                 QStringLiteral("APPOINTMENT WITHOUT EMAIL ADDRESS"));
        QCOMPARE(Record::from(Factory::defaultTask().first()).value("title").toString(),
                 QStringLiteral("APPOINTMENT WITHOUT EMAIL ADDRESS"));
    }

    void everyDesktopFieldIsMarked() {
        const QMetaObject* meta = &ConfigurationDesktopModel::staticMetaObject;
        QStringList marked;
        // The key Config is repeated, once per field, so the entries are walked by index; a lookup
        // by key would find just one. Starting at the offset skips what base classes declare, as
        // the property loop does with objectName.
        for (int i = meta->classInfoOffset(); i < meta->classInfoCount(); ++i)
            if (QLatin1String(meta->classInfo(i).name()) == QLatin1String("Config"))
                marked << QString::fromLatin1(meta->classInfo(i).value());
        QStringList properties;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            properties << QString::fromLatin1(meta->property(i).name());
        // Order counts as well as content, so a new property needs its mark at the matching place
        // and not merely somewhere in the class.
        QCOMPARE(marked, properties);
        QCOMPARE(properties.first(), QStringLiteral("cMVersion"));
        QCOMPARE(properties.last(), QStringLiteral("globalAppConfig"));
    }

    void settingHospitalsSignalsHospitalChange() {
        GlobalAppConfig config;
        QSignalSpy change(&config, &GlobalAppConfig::hospitalChange);
        // Both setters write the same value, which either getter returns, but hospitalChange is
        // emitted by setHospitals() alone. Code that relies on that signal misses a write made
        // through set_hospitals().
        config.set_hospitals({1, 2});
        QCOMPARE(change.count(), 0);
        config.setHospitals({3});
        QCOMPARE(change.count(), 1);
        QCOMPARE(config._hospitals(), (QVariantList{3}));
        QCOMPARE(config.Hospitals(), (QVariantList{3}));
    }
};

QTEST_MAIN(TestSettingsModels)
#include "tst_settingsmodels.moc"
