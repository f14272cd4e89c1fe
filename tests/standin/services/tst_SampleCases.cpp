#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>
#include <functional>
#include <memory>

#include "../../platform/soap/AwaitToken.h"
#include "SampleAnswerRows.h"
#include "StandinSessionTest.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/DailyOverviewService.h"
#include "bussiness/halverns/MailingAddressServices.h"
#include "bussiness/halverns/PostCardServices.h"
#include "bussiness/halverns/ReportService.h"
#include "bussiness/schedule/SchedulerService.h"
#include "bussiness/treatment/FollowService.h"
#include "bussiness/treatment/TreatmentService.h"
#include "bussiness/treatment/VevadizService.h"
#include "gateway/StandinJson.h"
#include "platform/amf/Record.h"
#include "services/SampleArguments.h"
#include "vo/PaginationParam.h"
#include "vo/treatment/RecentLabStatusParamDto.h"

namespace {
// QJsonDocument takes an array or an object at the top level, so the text is wrapped in brackets
// and the first item is taken out again. That lets the data rows write bare values such as 7,
// "Month" or null. Text that does not parse leaves an empty array, and first() then gives an
// undefined value.
QJsonValue json(const char* text) {
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().first();
}

// Sets the fields in the order given, so a name listed twice is set twice. Names go through
// fromLatin1 and must therefore be plain Latin-1 literals.
Record record(std::initializer_list<std::pair<const char*, QVariant>> fields) {
    Record r;
    for (const auto& [name, value] : fields)
        r.set(QString::fromLatin1(name), value);
    return r;
}

// A review list of the sample data: its pending-only or full pages, and its mark.
struct ReviewList {
    // Serves both as the data row's tag and as the value by which the test finds the list again,
    // so it must be unique.
    QString name;
    // The fields that together identify a row. collectRows takes a record for a row when it has
    // all of them, so a key that also fits an enclosing group would stop the search too early.
    QStringList key;
    // Starts the call for one page, counted from 1. With all false it asks for the pending rows,
    // with all true for the list with the switch on.
    std::function<AsyncToken*(bool all, int page)> list;
    // Sends the change for one row, which must still carry the key fields, because the request is
    // built from them.
    std::function<AsyncToken*(const Record& row, bool reviewed)> mark;
    // Reads the mark from a row of an answer. Lists name it differently, as a status word or as a
    // boolean field.
    std::function<bool(const Record& row)> reviewed;
    // The switch shows the reviewed rows instead of every row.
    bool apart = false;
};

// Every record of an answer that carries the key's fields, by their values.
void collectRows(const QVariant& value, const QStringList& key, QMap<QString, Record>& found) {
    // Answers nest their rows at different depths, for example lab tests inside an owner's group,
    // so lists and records are walked until the key fields turn up.
    if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant& item : value.toList())
            collectRows(item, key, found);
        return;
    }
    // Plain values such as texts and numbers end the walk here, since they cannot contain a row.
    if (!Record::isRecord(value))
        return;
    const Record row = Record::from(value);
    QStringList values;
    for (const QString& field : key)
        if (row.contains(field))
            values << row.value(field).toString();
    // A full key ends the descent, so records nested inside a row are not collected. The values
    // are joined in key order: AccountId 12 and AnimalId 7 give "12|7". A second row with the same
    // key replaces the first, which is why pages can be gathered into one map.
    if (values.size() == key.size()) {
        found.insert(values.join(QLatin1Char('|')), row);
        return;
    }
    // A record with none or just a part of the key is treated as a group, and each of its fields
    // is searched in turn.
    for (const QString& field : row.keys())
        collectRows(row.value(field), key, found);
}

// Describes every review list that the mark test runs through. The lambdas are called after this
// function has returned, so they capture the service pointers and date texts by value; capturing
// by reference would leave them dangling.
QList<ReviewList> reviewLists() {
    ServiceLocator* services = ServiceLocator::getInstance();
    const QDate today = QDate::currentDate();
    // The window runs from seven days ago through today, so sample rows have to be dated relative
    // to the current day to fall into it. On 12/27 it asks for 12/20 to 12/27.
    const QString from = today.addDays(-7).toString(QStringLiteral("MM/dd/yyyy"));
    const QString to = today.toString(QStringLiteral("MM/dd/yyyy"));
    // Builds a check for lists whose mark is a word: status("Status", "Complete") holds for a row
    // with Status "Complete" and fails for "Pending". The inner lambda keeps the bare pointers, so
    // the arguments must be string literals, which live as long as the program.
    const auto status = [](const char* field, const char* done) {
        return [field, done](const Record& row) {
            return row.value(QLatin1String(field)).toString() == QLatin1String(done);
        };
    };
    // Builds the same kind of check for lists whose mark is a boolean field. Here too the pointer
    // is kept, so the name must be a literal.
    const auto flag = [](const char* field) {
        return [field](const Record& row) { return row.value(QLatin1String(field)).toBool(); };
    };
    // Wraps one record in a list, because the calls that use it take several rows at once.
    const auto item = [](std::initializer_list<std::pair<const char*, QVariant>> fields) {
        return QVariantList{QVariant::fromValue(record(fields))};
    };
    VevadizService* labs = services->vevadiZervices;
    DailyOverviewService* overview = services->dailyOverviewServices;
    // Each entry is an aggregate filled in the order of the struct's fields: name, key, list,
    // mark, reviewed and apart. An entry that leaves out the last one keeps false. Moving a field
    // in the struct means moving it in each entry.
    return {
        {"labwork",
         {"Id"},
         [=](bool all, int index) {
             // The switch is passed in both flag positions here and in the other lists, so the two
             // arguments never disagree in this test.
             return labs->GetRecentTestByDate(54, from, to, all, all, page(index));
         },
         [=](const Record& row, bool done) {
             // The answer calls the number Id while the update expects TestId, so the value is
             // moved to the other name here.
             return labs->UpdateMultipleRecentLabStatus(
                 item({{"TestId", row.value("Id")}, {"Status", done ? "Reviewed" : "Pending"}}));
         },
         status("Status", "Reviewed")},
        {"radiology",
         {"StudyId"},
         [=](bool all, int index) {
             return labs->GetRecentRadiologyExamByDate(54, from, to, all, all, page(index));
         },
         [=](const Record& row, bool done) {
             return labs->UpdateMultipleRecentRadiologyStatus(item(
                 {{"StudyId", row.value("StudyId")}, {"Status", done ? "Reviewed" : "Pending"}}));
         },
         status("Status", "Reviewed")},
        {"medical records",
         {"AccountId", "AnimalId"},
         [=](bool all, int index) {
             return services->treatmenServices->GetRecentMedicalByDate(54, from, to, QVariantList{},
                                                                       all, all, page(index));
         },
         [=](const Record& row, bool done) {
             // One number is not enough to name a medical record row, so both parts of the key go
             // back with the status.
             return services->treatmenServices->UpdateMultipleRecentMedicalStatus(
                 item({{"AccountId", row.value("AccountId")},
                       {"AnimalId", row.value("AnimalId")},
                       {"Status", done ? "Reviewed" : "Pending"}}));
         },
         status("Status", "Reviewed")},
        {"follow-ups",
         {"FollowId"},
         [=](bool all, int index) {
             return services->followServices->GetFollowByDate(54, from, to, all, all, page(index));
         },
         [=](const Record& row, bool done) {
             // This call changes a single follow-up and takes its number directly instead of a
             // list of items. Its finished word is "Complete", which the check at the end of the
             // entry has to match.
             return services->followServices->UpdateFollowStatus(54, "jdoe", row.value("FollowId"),
                                                                 done ? "Complete" : "Pending");
         },
         status("Status", "Complete")},
        {"failed logins",
         {"Id", "AccessedDate"},
         [=](bool all, int index) {
             return services->reportService->GetUserAccessedReportingDetail(54, "Failed", from, to,
                                                                            all, all, page(index));
         },
         [=](const Record& row, bool done) {
             // The entry is named by Id together with AccessedDate, and "Failed" repeats the kind
             // that the list call asked for.
             return services->reportService->UpdateUserAccessedReviewStatus(
                 54, item({{"Id", row.value("Id")}, {"AccessedDate", row.value("AccessedDate")}}),
                 "Failed", done);
         },
         flag("IsReviewed")},
        {"updated mailing addresses",
         {"Id"},
         [=](bool all, int index) {
             return services->mailingHalvernsAddress->GetNCOAReport(54, all, all, page(index));
         },
         [=](const Record& row, bool done) {
             // From here on the calls take bare row numbers and a boolean, so no item record is
             // needed.
             return services->mailingHalvernsAddress->UpdateNCOAReportStatus(
                 54, QVariantList{row.value("Id")}, done);
         },
         flag("IsReviewed")},
        {"incorrect e-mail formats",
         {"Id"},
         [=](bool all, int index) {
             return overview->GetClientWithInvalidEmailFormat(54, all, all, page(index));
         },
         [=](const Record& row, bool done) {
             return overview->UpdateInvalidEmailFormatReviewStatus(QVariantList{row.value("Id")},
                                                                   done);
         },
         flag("IsReviewed")},
        {"confirmed appointments",
         {"Id"},
         [=](bool all, int index) {
             return overview->GetDailyConfirmedAppointment(54, from, to, QVariantList{}, all, all,
                                                           page(index));
         },
         [=](const Record& row, bool done) {
             return overview->UpdateConfirmedAppointmentReviewStatus(
                 54, QVariantList{row.value("Id")}, done);
         },
         flag("HasReviewed")},
        {"postcard recipients",
         {"RecipientId"},
         [=](bool all, int index) {
             // The recipients are chosen by their batch and not by a date window, so this entry
             // uses neither from nor to.
             return services->postCardServices->GetPostcardRecipientListByBatch(54, "4101", all,
                                                                                all, page(index));
         },
         [=](const Record& row, bool done) {
             return services->postCardServices->UpdateRecipientStatusReview(
                 QVariantList{row.value("RecipientId")}, done);
         },
         flag("IsReviewed"),
         true},
    };
}

// Fills the typed parameter object instead of a Record, so the tests also cover paths and $arg
// names that read the properties of such an object. The fixed user name is what the kept
// ReviewedBy field is later compared with.
RecentLabStatusParamDto labStatus(int testId, const QString& status) {
    RecentLabStatusParamDto item;
    item.HospitalId = 54;
    item.PetId = 201;
    item.TestId = testId;
    item.Username = QStringLiteral("jdoe");
    item.Status = status;
    return item;
}
} // namespace

// How sample data picks its answer from a call's arguments, dates that follow the calendar,
// and the changes a call keeps for the rest of the run.
class SampleCasesTest : public StandinSessionTest {
    Q_OBJECT

private Q_SLOTS:

    // Each row pairs a call argument with an expected value written as JSON text, which the test
    // parses with json().
    void argumentMatching_data() {
        QTest::addColumn<QVariant>("actual");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("matches");
        // A record with another record inside it, used by the rows that look into nested fields
        // and by those that name just some of the fields.
        const QVariant paged = QVariant::fromValue(
            record({{"Option", QStringLiteral("Month")},
                    {"Page", QVariant::fromValue(record({{"PageIndex", 2}}))}}));
        QTest::newRow("number as int") << QVariant(7) << "7" << true;
        QTest::newRow("number as double") << QVariant(7.0) << "7" << true;
        QTest::newRow("number in a text") << QVariant(QStringLiteral("7")) << "7" << true;
        // A plain conversion would turn "abc" into 0, so the expected value is 0 on purpose: text
        // that is no number must not match it.
        QTest::newRow("other text is no number") << QVariant(QStringLiteral("abc")) << "0" << false;
        QTest::newRow("text") << QVariant(QStringLiteral("Month")) << R"("Month")" << true;
        // QVariant would convert true to 1 without complaint, so this row keeps the two types
        // apart.
        QTest::newRow("bool is not a number") << QVariant(true) << "1" << false;
        QTest::newRow("null matches missing") << QVariant() << "null" << true;
        QTest::newRow("null is not zero") << QVariant(0) << "null" << false;
        QTest::newRow("nested field") << paged << R"({"Page": {"PageIndex": 2}})" << true;
        QTest::newRow("nested field differs") << paged << R"({"Page": {"PageIndex": 3}})" << false;
        // A pattern need not name every field: Page is left out and the record still matches.
        // Level is absent from the record and matches because null stands for a missing value.
        QTest::newRow("fields beside") << paged << R"({"Option": "Month", "Level": null})" << true;
        QTest::newRow("record against text") << paged << R"("Month")" << false;
        QTest::newRow("gadget field") << page(2) << R"({"PageIndex": 2})" << true;
        QTest::newRow("gadget field differs") << page(1) << R"({"PageIndex": 2})" << false;
        QTest::newRow("list item by item") << QVariant(QVariantList{1, 2}) << "[1, 2]" << true;
        // The first item agrees, so this fails on the length alone; a shorter list must not pass
        // as a matching beginning.
        QTest::newRow("list of another length") << QVariant(QVariantList{1}) << "[1, 2]" << false;
        // The marker is worked out before the comparison. With a format it becomes text, as for
        // arguments sent as date strings; without one it is a date and time, as in the next row.
        QTest::newRow("relative date as text")
            << QVariant(QDate::currentDate().addDays(1).toString(QStringLiteral("MM/dd/yyyy")))
            << R"({"$today": {"days": 1, "format": "MM/dd/yyyy"}})" << true;
        QTest::newRow("relative date as date")
            << QVariant(QDate::currentDate().startOfDay().toUTC()) << R"({"$today": 0})" << true;
    }
    void argumentMatching() {
        QFETCH(QVariant, actual);
        QFETCH(QString, expected);
        QFETCH(bool, matches);
        QCOMPARE(SampleArguments::matches(actual, json(expected.toUtf8().constData())), matches);
    }

    // A key of "when" is a path that starts with the argument's position, counted from 0. The rows
    // run against the arguments 54, a list with one Pending and one Reviewed status, and page 2,
    // so "1.*.Status" asks whether any item of the second argument has that status.
    void casePathsReachIntoArguments_data() {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("applies");
        QTest::newRow("position") << R"({"0": 54})" << true;
        QTest::newRow("path into a record") << R"({"2.PageIndex": 2})" << true;
        QTest::newRow("object at a position")
            << R"({"2": {"PageIndex": 2, "PageSize": 10}})" << true;
        QTest::newRow("any item of a list") << R"({"1.*.Status": "Reviewed"})" << true;
        QTest::newRow("no item of a list") << R"({"1.*.Status": "Archived"})" << false;
        // The first key holds but the page index is 2 and not 1, so the case is refused: one
        // failing key is enough.
        QTest::newRow("all keys hold") << R"({"0": 54, "2.PageIndex": 1})" << false;
        QTest::newRow("missing argument") << R"({"5": 1})" << false;
        // A position past the end of the arguments reads as null. This lets a case ask for an
        // argument that was not sent, while the row above shows that it equals no real value.
        QTest::newRow("missing argument asked null") << R"({"5": null})" << true;
    }
    void casePathsReachIntoArguments() {
        QFETCH(QString, when);
        QFETCH(bool, applies);
        const QVariantList statuses{
            QVariant::fromValue(record({{"Status", QStringLiteral("Pending")}})),
            QVariant::fromValue(record({{"Status", QStringLiteral("Reviewed")}}))};
        const QVariantList arguments{54, statuses, page(2)};
        QCOMPARE(
            SampleArguments::caseApplies(json(when.toUtf8().constData()).toObject(), arguments),
            applies);
    }

    // A case answers when all its conditions hold, otherwise the operation's own result does.
    // Patient 201 with page 2 meets both conditions and gets test 2; page 1, or patient 202 with
    // page 2, misses one of them and gets test 1.
    void pagedListAnswersThePageAsked() {
        setServiceData(QStringLiteral("VevadizService"), R"({"operations": {
            "GetTestByAssociatedPet": {
                "result": {"IsSuccess": true, "PageCount": 2, "Result": [{"TestId": 1}]},
                "cases": [{"when": {"1": 201, "2": {"PageIndex": 2}},
                           "result": {"IsSuccess": true, "PageCount": 2, "Result": [{"TestId": 2}]}}]}}})");
        VevadizService* labs = services()->vevadiZervices;
        QCOMPARE(fieldOfRows(resultRows(awaitToken(labs->GetTestByAssociatedPet(54, 201, page(1)))),
                             QStringLiteral("TestId")),
                 QStringList{QStringLiteral("1")});
        QCOMPARE(fieldOfRows(resultRows(awaitToken(labs->GetTestByAssociatedPet(54, 201, page(2)))),
                             QStringLiteral("TestId")),
                 QStringList{QStringLiteral("2")});
        // Another patient's second page is not this one's.
        QCOMPARE(fieldOfRows(resultRows(awaitToken(labs->GetTestByAssociatedPet(54, 202, page(2)))),
                             QStringLiteral("TestId")),
                 QStringList{QStringLiteral("1")});
    }

    void relativeDates_data() {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QVariant>("value");
        // Relative dates count from local midnight and are given in UTC, so the expected values
        // are built in the same way. A midnight taken directly in UTC would differ wherever the
        // local zone has an offset.
        const QDateTime midnight = QDate::currentDate().startOfDay();
        QTest::newRow("today") << R"({"$today": 0})" << QVariant(midnight.toUTC());
        QTest::newRow("days ahead") << R"({"$today": 3})" << QVariant(midnight.addDays(3).toUTC());
        // Hours and minutes are added to the shifted midnight: 9 * 3600 + 30 * 60 is 34200
        // seconds, which is half past nine yesterday.
        QTest::newRow("time of a past day")
            << R"({"$today": {"days": -1, "hours": 9, "minutes": 30}})"
            << QVariant(midnight.addDays(-1).addSecs(9 * 3600 + 30 * 60).toUTC());
        // Quoted letters in the format are copied as they stand, so the label reads Jan in any
        // month and just the year follows the calendar.
        QTest::newRow("month label")
            << R"({"$today": {"format": "'Jan' yyyy"}})"
            << QVariant(QStringLiteral("Jan ") + QString::number(QDate::currentDate().year()));
        // The C locale keeps AM and PM in English on any machine. Fourteen hours after midnight
        // gives 02:00 PM.
        QTest::newRow("as text")
            << R"({"$today": {"days": 2, "hours": 14, "format": "MM/dd/yyyy hh:mm AP"}})"
            << QVariant(QLocale::c().toString(midnight.addDays(2).addSecs(14 * 3600),
                                              QStringLiteral("MM/dd/yyyy hh:mm AP")));
    }
    void relativeDates() {
        QFETCH(QString, marker);
        QFETCH(QVariant, value);
        QCOMPARE(standinJsonToVariant(json(marker.toUtf8().constData())), value);
    }

    // The value is cut down to the full minute, so it can lie up to a minute below the exact time.
    // At 10:15:42 the marker gives 08:15:00, between the bounds 08:14:42 and 08:15:42. The lower
    // bound is read before the call and the upper one after it, so a minute that turns in between
    // does no harm.
    void nowCountsFromTheCurrentMinute() {
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-2 * 3600 - 60);
        const QDateTime value =
            standinJsonToVariant(json(R"({"$now": {"hours": -2}})")).toDateTime();
        QVERIFY(value >= before);
        QVERIFY(value <= QDateTime::currentDateTimeUtc().addSecs(-2 * 3600));
        QCOMPARE(value.timeSpec(), Qt::UTC);
        QCOMPARE(value.time().second(), 0);
    }

    // A fixed moment holds every relative time still, the calendar's "today" included.
    void aFixedMomentHoldsRelativeTimesStill() {
        // One minute before a month ends, so that a day added to "today" has to cross into April.
        const QDateTime moment(QDate(2026, 3, 31), QTime(23, 59));
        setStandinNow(moment);
        const QVariant now = standinJsonToVariant(json(R"({"$now": {"minutes": -5}})"));
        const QVariant today = standinJsonToVariant(json(R"({"$today": 1})"));
        // The clock is released before the first comparison, because a failing QCOMPARE returns at
        // once and would leave the moment set for the tests that follow.
        setStandinNow({});
        QCOMPARE(now.toDateTime(), moment.addSecs(-5 * 60).toUTC());
        QCOMPARE(today.toDateTime(), QDate(2026, 4, 1).startOfDay().toUTC());
        // The clock runs again.
        QVERIFY(standinJsonToVariant(json(R"({"$now": {}})")).toDateTime() > moment.addDays(1));
    }

    void markKeptForTheRun() {
        // The change runs once for each item of the first argument. It finds the rows whose Id
        // equals the item's TestId along the path in "rows", then sets Status and ReviewedBy from
        // that item's fields. The list has a second answer, chosen when the fourth argument is
        // true, with its own copy of row 501.
        setServiceData(QStringLiteral("VevadizService"), R"({"operations": {
            "GetRecentTestByDate": {"result": {"IsSuccess": true, "PageCount": 1, "Result": {
                "RecentData": [{"PetOwner": "Anna Berg", "RecentLabTest": [
                    {"Id": 501, "Status": "Pending"}, {"Id": 502, "Status": "Pending"}]}]}},
                "cases": [{"when": {"3": true}, "result": {"IsSuccess": true, "Result": {
                    "RecentData": [{"RecentLabTest": [{"Id": 501, "Status": "Pending"}]}]}}}]},
            "UpdateMultipleRecentLabStatus": {
                "result": {"IsSuccess": true, "Message": ""},
                "cases": [{"when": {"0.*.TestId": 999},
                           "result": {"IsSuccess": false, "Message": "Locked"}}],
                "changes": [{"list": "GetRecentTestByDate", "rows": "Result.RecentData.*.RecentLabTest",
                             "each": "0.*", "match": {"Id": "TestId"},
                             "set": {"Status": {"$arg": "Status"}, "ReviewedBy": {"$arg": "Username"}}}]}}})");
        VevadizService* labs = services()->vevadiZervices;
        // Loads the list again and returns the Status texts of the first group. The flag goes into
        // the fourth and fifth arguments, and the fourth picks the case; no case looks at the
        // dates, so they can be fixed.
        auto statuses = [&](bool reviewed) {
            const Record answer =
                Record::from(awaitToken(labs->GetRecentTestByDate(54, QStringLiteral("12/25/2026"),
                                                                  QStringLiteral("12/27/2026"),
                                                                  reviewed, reviewed, page(1)))
                                 .result);
            const QVariantList groups = Record::from(answer.value(QStringLiteral("Result")))
                                            .value(QStringLiteral("RecentData"))
                                            .toList();
            return fieldOfRows(
                Record::from(groups.value(0)).value(QStringLiteral("RecentLabTest")).toList(),
                QStringLiteral("Status"));
        };

        // A refused mark changes nothing.
        CallOutcome refused = awaitToken(labs->UpdateMultipleRecentLabStatus(
            QVariantList{QVariant::fromValue(labStatus(502, QStringLiteral("Reviewed"))),
                         QVariant::fromValue(labStatus(999, QStringLiteral("Reviewed")))}));
        QCOMPARE(Record::from(refused.result).value(QStringLiteral("IsSuccess")), QVariant(false));
        QCOMPARE(statuses(false),
                 (QStringList{QStringLiteral("Pending"), QStringLiteral("Pending")}));

        CallOutcome marked = awaitToken(labs->UpdateMultipleRecentLabStatus(
            QVariantList{QVariant::fromValue(labStatus(501, QStringLiteral("Reviewed")))}));
        QVERIFY(Record::from(marked.result).value(QStringLiteral("IsSuccess")).toBool());
        QCOMPARE(statuses(false),
                 (QStringList{QStringLiteral("Reviewed"), QStringLiteral("Pending")}));
        // Every answer of the list shows it, each case included.
        QCOMPARE(statuses(true), QStringList{QStringLiteral("Reviewed")});

        // Looks into the server's data itself and not at an answer, which shows that the change
        // was written into the stored result and that $arg took Username from the item.
        const QJsonObject kept = session->server()
                                     .data(QStringLiteral("services/VevadizService"))
                                     .toObject()[QStringLiteral("operations")]
                                     .toObject()[QStringLiteral("GetRecentTestByDate")]
                                     .toObject();
        const QJsonObject test = kept[QStringLiteral("result")]
                                     .toObject()[QStringLiteral("Result")]
                                     .toObject()[QStringLiteral("RecentData")]
                                     .toArray()
                                     .first()
                                     .toObject()[QStringLiteral("RecentLabTest")]
                                     .toArray()
                                     .first()
                                     .toObject();
        QCOMPARE(test[QStringLiteral("ReviewedBy")].toString(), QStringLiteral("jdoe"));
    }

    // The shipped sample data: a full day on any date, rooms under the names the room list
    // gives, and a mark that the next load shows. Asked in the evening, today's visits have
    // all begun and show how they went.
    void shippedScheduleFillsTheDayAsked() {
        // Six in the evening lies after the visits of the day, so today can be checked like a past
        // day. The guard below clears the moment even when a check fails and leaves the function
        // early.
        setStandinNow(QDateTime(QDate::currentDate(), QTime(18, 0)));
        const auto clockBack = qScopeGuard([] { setStandinNow({}); });
        SchedulerService* schedule = services()->schedulerServices;
        QStringList rooms;
        for (const QVariant& room : resultRows(awaitToken(schedule->GetAllRoom(54))))
            rooms.append(Record::from(room).value(QStringLiteral("Description")).toString());
        // Today, tomorrow and yesterday are asked for one at a time, with the same day as start
        // and end of the range.
        for (int offset : {0, 1, -1}) {
            const QString day =
                QDate::currentDate().addDays(offset).toString(QStringLiteral("MM/dd/yyyy"));
            const QVariantList rows =
                resultRows(awaitToken(schedule->GetAllAppointmentByRange(54, day, day)));
            // A day needs at least six rows, since the check below expects six different flags.
            QVERIFY(rows.size() >= 6);
            QSet<QString> flags;
            for (const QVariant& value : rows) {
                const Record row = Record::from(value);
                QCOMPARE(row.value(QStringLiteral("Date")).toString(), day);
                const QString room = row.value(QStringLiteral("RoomAlias")).toString().trimmed();
                // A visit without a room is allowed. A named one must be in the room list, and the
                // name is printed when it is not.
                QVERIFY2(room.isEmpty() || rooms.contains(room), qPrintable(room));
                flags.insert(row.value(QStringLiteral("AppointFlag")).toString());
            }
            if (offset <= 0)
                QCOMPARE(flags.size(), 6); // every status, "0" to "5"
            else                           // nothing to come is kept, missed or late yet
                QVERIFY(!flags.contains("1") && !flags.contains("3") && !flags.contains("5"));
        }
    }

    void aMarkMovesTheRowBetweenThePendingAndTheFullList_data() {
        QTest::addColumn<QString>("list");
        // The data row carries just the name. The test body builds the lists again and picks the
        // entry, so its pointers and dates are taken when the test runs.
        for (const ReviewList& list : reviewLists())
            QTest::newRow(qPrintable(list.name)) << list.name;
    }
    void aMarkMovesTheRowBetweenThePendingAndTheFullList() {
        QFETCH(QString, list);
        ReviewList review;
        for (const ReviewList& each : reviewLists())
            if (each.name == list)
                review = each;
        // Fetches the list afresh on each call, so a later call shows what a mark has changed. The
        // page count is read from the first answer alone; a missing one reads as 0 and ends the
        // loop after page one. The limit of 20 keeps a wrong count from running on.
        const auto rows = [&](bool all) {
            // Every page the first page announces.
            QMap<QString, Record> found;
            int pages = 1;
            for (int index = 1; index <= pages && index <= 20; ++index) {
                const QVariant answer = awaitToken(review.list(all, index)).result;
                collectRows(Record::from(answer).value(QStringLiteral("Result")), review.key,
                            found);
                if (index == 1)
                    pages = Record::from(answer).value(QStringLiteral("PageCount")).toInt();
            }
            return found;
        };
        const QMap<QString, Record> pending = rows(false);
        QMap<QString, Record> everything = rows(true);
        // When the switch shows reviewed rows alone, the pending ones are added here, so that the
        // checks below can treat the map as the full list for every entry.
        if (review.apart)
            everything.insert(pending);
        QVERIFY(!pending.isEmpty());
        QString marked;
        QString unmarked;
        // Each pending row must be unreviewed and also appear in the full list. The last key in
        // map order is the one that gets marked.
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            QVERIFY2(!review.reviewed(it.value()), qPrintable(it.key()));
            QVERIFY2(everything.contains(it.key()), qPrintable(it.key()));
            marked = it.key();
        }
        // Picks a reviewed row for the way back, so the sample data of each list must hold at
        // least one reviewed row besides its pending ones.
        for (auto it = everything.begin(); it != everything.end(); ++it)
            if (review.reviewed(it.value()))
                unmarked = it.key();
        QVERIFY2(!unmarked.isEmpty(), "the full list shows no reviewed row");

        // Goes both ways: the marked row leaves the pending list and shows as reviewed in the full
        // one, then the reviewed row is taken back and returns to the pending list. The order
        // matters, since unmarked was chosen from the lists as they stood before the first mark.
        QVERIFY(!awaitToken(review.mark(pending.value(marked), true)).faulted);
        QVERIFY(!rows(false).contains(marked));
        QVERIFY(review.reviewed(rows(true).value(marked)));
        QVERIFY(!awaitToken(review.mark(everything.value(unmarked), false)).faulted);
        QVERIFY(rows(false).contains(unmarked));
        // Where the switch shows reviewed rows alone, the row is no longer in this map, and
        // value() hands a default Record to the check.
        QVERIFY(!review.reviewed(rows(true).value(unmarked)));
    }

    void addedAndRemovedRowsKeptForTheRun() {
        // The removal compares TestId with any item of the third argument and names no cases, so
        // it reaches the operation's result and its case alike. The addition has an empty "cases"
        // list, which keeps the new row out of the page 2 case.
        setServiceData(QStringLiteral("VevadizService"), R"({"operations": {
            "GetTestByAssociatedPet": {
                "result": {"IsSuccess": true, "PageCount": 2, "Result": [{"TestId": 1}, {"TestId": 2}]},
                "cases": [{"when": {"2.PageIndex": 2},
                           "result": {"IsSuccess": true, "PageCount": 2, "Result": [{"TestId": 3}]}}]},
            "RemoveMultipleAssociatedLabsWatchlist": {
                "changes": [{"list": "GetTestByAssociatedPet", "match": {"TestId": "2.*"}, "remove": true}]},
            "UpdateLabAssociatedPet": {
                "changes": [{"list": "GetTestByAssociatedPet", "cases": [],
                             "add": {"TestId": {"$serial": "TestId"}, "PetId": {"$arg": "2"},
                                     "OrderReceived": {"$today": {"format": "yyyy-MM-dd"}}}}]}}})");
        VevadizService* labs = services()->vevadiZervices;
        // Test 2 stands in the first page and test 3 in the second, so one call has to change both
        // answers: page 1 keeps test 1 and page 2 becomes empty.
        QVERIFY(
            !awaitToken(labs->RemoveMultipleAssociatedLabsWatchlist(54, 201, QVariantList{2, 3}))
                 .faulted);
        QCOMPARE(fieldOfRows(resultRows(awaitToken(labs->GetTestByAssociatedPet(54, 201, page(1)))),
                             QStringLiteral("TestId")),
                 QStringList{QStringLiteral("1")});
        QVERIFY(resultRows(awaitToken(labs->GetTestByAssociatedPet(54, 201, page(2)))).isEmpty());

        QVERIFY(!awaitToken(labs->UpdateLabAssociatedPet(54, 900, 201)).faulted);
        const QVariantList rows =
            resultRows(awaitToken(labs->GetTestByAssociatedPet(54, 201, page(1))));
        // The serial gives the new row a number that is free among those left: with test 1
        // remaining it is 2. The row goes to the end of the list, which is why last() finds it
        // below.
        QCOMPARE(fieldOfRows(rows, QStringLiteral("TestId")),
                 (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        const Record added = Record::from(rows.last());
        // The "$arg" of "2" is a position here and not a field name: the third argument of the
        // call, 201.
        QCOMPARE(added.value(QStringLiteral("PetId")), QVariant(201));
        QCOMPARE(added.value(QStringLiteral("OrderReceived")).toString(),
                 QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        // The page the added row does not belong to stays as it was.
        QVERIFY(resultRows(awaitToken(labs->GetTestByAssociatedPet(54, 201, page(2)))).isEmpty());
    }
};

// Supplies main() and runs the private slots in the order of their declaration, with each _data
// slot feeding the test of the same name. The .moc include below is needed because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(SampleCasesTest)
#include "tst_SampleCases.moc"
