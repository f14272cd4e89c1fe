#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <memory>

#include "../../platform/soap/AwaitToken.h"
#include "SampleAnswerRows.h"
#include "StandinSessionTest.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/ReportService.h"
#include "bussiness/schedule/SchedulerService.h"
#include "bussiness/treatment/VevadizService.h"
#include "gateway/StandinJson.h"
#include "platform/amf/Record.h"
#include "vo/PaginationParam.h"

// What an answer holds follows what the call asked: the hospital, the filter arguments, the
// numbers as the data writes them, and the counts of the lists they count.
class SampleAnswersTest : public StandinSessionTest {
    Q_OBJECT

private Q_SLOTS:

    // Each row gives JSON text, the type it must become and its value. A decimal point or an
    // exponent makes a double even when the value is whole; digits alone make an int.
    void numbersKeepTheTypeTheirTextGives_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("whole with a point")
            << QByteArray("74.0") << int(QMetaType::Double) << QVariant(74.0);
        QTest::newRow("negative whole with a point")
            << QByteArray("-30.00") << int(QMetaType::Double) << QVariant(-30.0);
        QTest::newRow("exponent") << QByteArray("1e2") << int(QMetaType::Double) << QVariant(100.0);
        QTest::newRow("fraction") << QByteArray("72.5") << int(QMetaType::Double) << QVariant(72.5);
        QTest::newRow("integer") << QByteArray("30") << int(QMetaType::Int) << QVariant(30);
        QTest::newRow("zero") << QByteArray("0") << int(QMetaType::Int) << QVariant(0);
        QTest::newRow("text of a number") << QByteArray("\"74.0\"") << int(QMetaType::QString)
                                          << QVariant(QStringLiteral("74.0"));
        // The escaped quotes do not end the string, so the 1.0 between them must stay text and not
        // be taken for a number.
        QTest::newRow("text with a quote and a number")
            << QByteArray("\"a \\\"1.0\\\" b\"") << int(QMetaType::QString)
            << QVariant(QStringLiteral("a \"1.0\" b"));
        QTest::newRow("marked double")
            << QByteArray("{\"$double\": 90}") << int(QMetaType::Double) << QVariant(90.0);
    }
    void numbersKeepTheTypeTheirTextGives() {
        QFETCH(QByteArray, text);
        QFETCH(int, type);
        QFETCH(QVariant, value);
        QJsonParseError error{};
        // The text is placed inside an object, so the number is met as a field's value, the way
        // sample data holds it.
        const QJsonValue parsed = standinJsonParse("{\"Amount\": " + text + "}", &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QVariant amount =
            Record::from(standinJsonToVariant(parsed)).value(QStringLiteral("Amount"));
        // Checked apart from the value, because QVariant compares numbers across types: an int 74
        // would equal a double 74.0.
        QCOMPARE(amount.typeId(), type);
        QCOMPARE(amount, value);
    }

    void aDoubleTravelsAsADouble() {
        setServiceData(QStringLiteral("SchedulerService"), R"({"operations": {
            "GetAllRoom": {"result": {"IsSuccess": true, "Result": [
                {"Code": 1, "Duration": 30.0, "Weight": 12.5}]}}}})");
        const Record room = Record::from(
            resultRows(awaitToken(services()->schedulerServices->GetAllRoom(54))).value(0));
        // Both fields sit in the same row: 30.0 is still a double after the trip through the
        // service, while 1 is still an int.
        QCOMPARE(room.value(QStringLiteral("Duration")).typeId(), int(QMetaType::Double));
        QCOMPARE(room.value(QStringLiteral("Code")).typeId(), int(QMetaType::Int));
        // The text answers keep the number.
        QCOMPARE(standinJsonDatesAsText(standinJsonParse(R"({"a": 30.0})")),
                 QJsonValue(QJsonObject{{QStringLiteral("a"), 30}}));
    }

    // The keys under "hospitals" are matched with the hospital number the call passes: 102 has an
    // entry and gets its own row, while 54 and 103 fall back to the operation's common result.
    void eachHospitalAnswersWithItsOwnRows() {
        setServiceData(QStringLiteral("SchedulerService"), R"({"operations": {
            "GetAllDoctor": {
                "result": {"IsSuccess": true, "Result": [{"Code": 1, "Description": "Dr. Hale"}]},
                "hospitals": {"102": {"result": {"IsSuccess": true,
                                                 "Result": [{"Code": 7, "Description": "Dr. Ortiz"}]}}}}}})");
        SchedulerService* schedule = services()->schedulerServices;
        const auto doctors = [&](int hospital) {
            return fieldOfRows(resultRows(awaitToken(schedule->GetAllDoctor(hospital))),
                               QStringLiteral("Description"));
        };
        QCOMPARE(doctors(54), QStringList{QStringLiteral("Dr. Hale")});
        QCOMPARE(doctors(102), QStringList{QStringLiteral("Dr. Ortiz")});
        // A hospital without answers of its own gets the operation's.
        QCOMPARE(doctors(103), QStringList{QStringLiteral("Dr. Hale")});
    }

    // The update is sent for hospital 102, whose list holds TestId 5. "$serial" gives the added
    // row the next number, 6, so 102 then shows 5 and 6. Hospital 54 reads the common list and
    // still shows only 1; a shared change would have given it a second row.
    void aChangeAtOneHospitalStaysThere() {
        setServiceData(QStringLiteral("VevadizService"), R"({"operations": {
            "GetTestByAssociatedPet": {
                "result": {"IsSuccess": true, "Result": [{"TestId": 1}]},
                "hospitals": {"102": {"result": {"IsSuccess": true, "Result": [{"TestId": 5}]}}}},
            "UpdateLabAssociatedPet": {
                "changes": [{"list": "GetTestByAssociatedPet",
                             "add": {"TestId": {"$serial": "TestId"}}}]}}})");
        VevadizService* labs = services()->vevadiZervices;
        // Waited for before the lists are read, so the change is in place by then.
        QVERIFY(!awaitToken(labs->UpdateLabAssociatedPet(102, 900, 201)).faulted);
        QCOMPARE(
            fieldOfRows(resultRows(awaitToken(labs->GetTestByAssociatedPet(102, 201, page(1)))),
                        QStringLiteral("TestId")),
            (QStringList{QStringLiteral("5"), QStringLiteral("6")}));
        QCOMPARE(fieldOfRows(resultRows(awaitToken(labs->GetTestByAssociatedPet(54, 201, page(1)))),
                             QStringLiteral("TestId")),
                 QStringList{QStringLiteral("1")});
    }

    void rowsNarrowedByWhatTheCallAsks_data() {
        QTest::addColumn<QByteArray>("filter");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QStringList>("ids");
        // The RecordCount expected in the answer, which can differ from the number of ids.
        QTest::addColumn<int>("count");
        // The sample rows are dated relative to the current day, so the arguments are worked out
        // the same way.
        const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
        const QString tomorrow =
            QDate::currentDate().addDays(1).toString(QStringLiteral("MM/dd/yyyy"));
        const QString yesterday =
            QDate::currentDate().addDays(-1).toString(QStringLiteral("MM/dd/yyyy"));
        // Keys and values such as "1" and "2" are positions in the call's arguments, counted from
        // 0, where the hospital stands. Here Date must lie between arguments 1 and 2, and "count"
        // names the field that is rewritten to the number of rows left.
        const QByteArray byDay = R"({"within": {"Date": ["1", "2"]}, "count": ["RecordCount"]})";
        // Both ends are included and whole days are compared: the rows at 9 and 15 o'clock today
        // both pass although the range names no time.
        QTest::newRow("one day") << byDay << QVariantList{54, today, today} << QStringList{"1", "2"}
                                 << 2;
        QTest::newRow("two days") << byDay << QVariantList{54, today, tomorrow}
                                  << QStringList{"1", "2", "3"} << 3;
        QTest::newRow("a day with nothing")
            << byDay << QVariantList{54, yesterday, yesterday} << QStringList{} << 0;
        // "all" lists argument values that switch the match off, so -1 returns every owner's rows.
        // No "count" is given, so RecordCount keeps the data's 3 even when a single row is left.
        const QByteArray byOwner = R"({"match": {"OwnerId": "1"}, "all": [-1]})";
        QTest::newRow("one owner")
            << byOwner << QVariantList{54, 102, today} << QStringList{"3"} << 3;
        // With no row left, RecordCount reads as 0 although the filter names no count field.
        QTest::newRow("unknown owner")
            << byOwner << QVariantList{54, 999, today} << QStringList{} << 0;
        QTest::newRow("every owner")
            << byOwner << QVariantList{54, -1, today} << QStringList{"1", "2", "3"} << 3;
        // "1.*" stands for the elements of the list in argument 1: a row passes when its DoctorId
        // equals one of them. Doctors 5 and 6 select rows 1 and 3.
        const QByteArray byDoctors = R"({"match": {"DoctorId": "1.*"}})";
        QTest::newRow("chosen doctors") << byDoctors << QVariantList{54, QVariantList{5, 6}, today}
                                        << QStringList{"1", "3"} << 3;
        // An empty list does not narrow at all, rather than matching nothing.
        QTest::newRow("no doctor chosen") << byDoctors << QVariantList{54, QVariantList{}, today}
                                          << QStringList{"1", "2", "3"} << 3;
        const QByteArray byWords = R"({"words": {"1": ["Name", "OwnerName"]}})";
        // Part of a field is enough and case is ignored: "berg" finds "Anna Berg" in rows 1 and 2.
        QTest::newRow("a word of the owner")
            << byWords << QVariantList{54, "berg", today} << QStringList{"1", "2"} << 3;
        // Every word has to be found, but each may be in a different field. Row 1 has Rex as Name
        // and Anna in OwnerName; row 2 has only the latter.
        QTest::newRow("words of two fields")
            << byWords << QVariantList{54, "Rex anna", today} << QStringList{"1"} << 3;
        QTest::newRow("no such word")
            << byWords << QVariantList{54, "zzz", today} << QStringList{} << 0;
        // A status shown by default, and the switches that show every row.
        const QByteArray byStatus =
            R"({"where": {"Status": "Pending"}, "unless": [{"1": true}, {"2": true}]})";
        // "where" compares with fixed values instead of arguments. Each object in "unless" is
        // enough by itself to lift it, so with both switches false only the pending rows 1 and 3
        // remain.
        QTest::newRow("pending only")
            << byStatus << QVariantList{54, false, false} << QStringList{"1", "3"} << 3;
        QTest::newRow("every row by the first switch")
            << byStatus << QVariantList{54, true, false} << QStringList{"1", "2", "3"} << 3;
        QTest::newRow("every row by the second switch")
            << byStatus << QVariantList{54, false, true} << QStringList{"1", "2", "3"} << 3;
        // A list of values means any one of them: no row has the status Gone, and row 2 passes as
        // Reviewed.
        QTest::newRow("one of two statuses")
            << QByteArray(R"({"where": {"Status": ["Reviewed", "Gone"]}})")
            << QVariantList{54, false, false} << QStringList{"2"} << 3;
    }
    void rowsNarrowedByWhatTheCallAsks() {
        QFETCH(QByteArray, filter);
        QFETCH(QVariantList, arguments);
        QFETCH(QStringList, ids);
        QFETCH(int, count);
        // The same three rows serve every case; only the filter spliced in at the end differs.
        // RecordCount starts at 3, so a changed count comes from the filtering.
        const QByteArray data = R"({"operations": {"GetLoginReportingDetailUser": {
            "result": {"IsSuccess": true, "RecordCount": 3, "Result": [
                {"Id": 1, "Name": "Rex", "OwnerName": "Anna Berg", "OwnerId": 101, "DoctorId": 5,
                 "Status": "Pending", "Date": {"$today": {"days": 0, "hours": 9, "format": "MM/dd/yyyy hh:mm AP"}}},
                {"Id": 2, "Name": "Mimi", "OwnerName": "Anna Berg", "OwnerId": 101, "DoctorId": 7,
                 "Status": "Reviewed", "Date": {"$today": {"days": 0, "hours": 15}}},
                {"Id": 3, "Name": "Bella", "OwnerName": "Tom Keller", "OwnerId": 102, "DoctorId": 6,
                 "Status": "Pending", "Date": {"$today": {"days": 1, "format": "MM/dd/yyyy"}}}]},
            "filter": )" + filter +
                                "}}}";
        setServiceData(QStringLiteral("ReportService"), data.constData());
        // The arguments go in the order of the data row, which is what the positions in the filter
        // refer to.
        const CallOutcome outcome =
            awaitToken(services()->reportService->GetLoginReportingDetailUser(
                arguments.value(0), arguments.value(1), arguments.value(2)));
        QCOMPARE(fieldOfRows(resultRows(outcome), QStringLiteral("Id")), ids);
        QCOMPARE(Record::from(outcome.result).value(QStringLiteral("RecordCount")).toInt(), count);
    }

    // "$count" is worked out from the named list when the answer is made. Two of the three tests
    // are pending at first, giving 2 and 3. The change call passes the list {1} as argument 2,
    // which "2.*" matches with TestId, so test 1 becomes Reviewed and the counts turn to 1 and 3.
    void aCountAgreesWithItsListAfterAChange() {
        setServiceData(QStringLiteral("VevadizService"), R"({"operations": {
            "GetTestByAssociatedPet": {
                "result": {"IsSuccess": true, "Result": [
                    {"TestId": 1, "Status": "Pending"}, {"TestId": 2, "Status": "Pending"},
                    {"TestId": 3, "Status": "Reviewed"}]}},
            "GetRadiologyExamByAssociatedPet": {
                "result": {"IsSuccess": true, "Result": {
                    "Pending": {"$count": {"list": "GetTestByAssociatedPet",
                                           "where": {"Status": "Pending"}}},
                    "All": {"$count": {"list": "GetTestByAssociatedPet"}}}}},
            "RemoveMultipleAssociatedLabsWatchlist": {
                "changes": [{"list": "GetTestByAssociatedPet", "match": {"TestId": "2.*"},
                             "set": {"Status": "Reviewed"}}]}}})");
        VevadizService* labs = services()->vevadiZervices;
        // Sends a new call every time it is used, so the counts after the change are not those of
        // an earlier answer.
        const auto counts = [&] {
            const Record result = Record::from(
                Record::from(
                    awaitToken(labs->GetRadiologyExamByAssociatedPet(54, 201, page(1))).result)
                    .value(QStringLiteral("Result")));
            return QList<int>{result.value(QStringLiteral("Pending")).toInt(),
                              result.value(QStringLiteral("All")).toInt()};
        };
        QCOMPARE(counts(), (QList<int>{2, 3}));
        QVERIFY(!awaitToken(labs->RemoveMultipleAssociatedLabsWatchlist(54, 201, QVariantList{1}))
                     .faulted);
        QCOMPARE(counts(), (QList<int>{1, 3}));
    }
};

QTEST_MAIN(SampleAnswersTest)
#include "tst_SampleAnswers.moc"
