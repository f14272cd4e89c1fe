/*
 * Checks the plain records that serve as request parameters without sending anything. One
 * data-driven test reads the property names from the meta-objects and compares them with fixed
 * lists, so a moved, renamed or added property fails it. The other tests look at
 * default-constructed records, above all at whether an unset field is zero, NaN, empty or null,
 * and at the form such a record takes once converted for the wire.
 */
#include <QtTest>

#include "bussiness/OperationTable.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/Record.h"
#include "vo/PaginationParam.h"
#include "vo/ValueObjectAliases.h"
#include "vo/dashboard/DashboardParamDto.h"
#include "vo/halverns/AppointmentDaily.h"
#include "vo/halverns/ClientAccessDto.h"
#include "vo/halverns/PaginationVo.h"
#include "vo/halverns/ReportDateParamVo.h"
#include "vo/notes/AddHalvernNoteVo.h"
#include "vo/notes/FilterNoteVo.h"
#include "vo/schedule/ScheduleFilterEntityVO.h"
#include "vo/treatment/UpdateMedicalStatus.h"
#include "vo/veduzov/AssociatedPeClientVo.h"

namespace {
// Starts at propertyOffset(), so properties inherited from a base class are left out. The
// meta-object indexes properties in the order they are declared, which is why the result can stand
// for the field order.
QStringList fieldsOf(const QMetaObject& meta) {
    QStringList names;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        names.append(QString::fromLatin1(meta.property(i).name()));
    return names;
}
} // namespace

// The request records: field order (it is the order on the wire), defaults, aliases.
class RequestRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fieldOrder_data() {
        QTest::addColumn<const QMetaObject*>("meta");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("paging") << &PaginationParam::staticMetaObject
                                << QStringList{"PageIndex", "PageSize"};
        QTest::newRow("report period")
            << &ReportDateParamVo::staticMetaObject
            << QStringList{"Option",          "Level",          "Filter",          "RangeValue",
                           "ExactDayValue",   "ExactWeekValue", "ExactMonthValue", "ExactYearValue",
                           "CustomStartDate", "CustomEndDate"};
        QTest::newRow("medical status")
            << &UpdateMedicalStatus::staticMetaObject
            << QStringList{"HospitalId", "ClientId", "AnimalId", "AccountId", "UserName", "Status"};
        QTest::newRow("client access")
            << &ClientAccessDto::staticMetaObject
            << QStringList{"Id",         "PMId",          "Title",
                           "FirstName",  "LastName",      "ClientName",
                           "AccessName", "AccessKey",     "SentNotification",
                           "IsLocked",   "FirstTimeFlag", "Group",
                           "selected"};
    }
    void fieldOrder() {
        // Rows hold pointers to static meta-objects, which live as long as the program, so no
        // record has to be created to inspect its fields.
        QFETCH(const QMetaObject*, meta);
        QFETCH(QStringList, fields);
        QCOMPARE(fieldsOf(*meta), fields);
    }

    void defaults() {
        // The outer parentheses keep the comma inside the braces from being read as a separator of
        // macro arguments.
        QCOMPARE(PaginationParam(), (PaginationParam{0, 0}));
        QCOMPARE(PaginationVo(), (PaginationVo{0, 0}));

        const DashboardParamDto query;
        QCOMPARE(query.HospitalId, 0);
        // QString compares a null text equal to an empty one, so a plain comparison could not tell
        // them apart. The dates start empty but not null, while TabName below starts null.
        QVERIFY(query.StartDate.isEmpty() && !query.StartDate.isNull());
        QVERIFY(query.EndDate.isEmpty() && !query.EndDate.isNull());
        QVERIFY(query.TabName.isNull());
        QVERIFY(query.AllStatus);
        QVERIFY(!query.Pagination.isValid());

        const AddHalvernNoteVo note;
        QCOMPARE(note.paramType, QStringLiteral("empty"));
        QCOMPARE(note.parameter, QStringLiteral("empty"));
        QVERIFY(note.noteType.isEmpty() && !note.noteType.isNull());
        QCOMPARE(note.clientId, 0.0);

        const AppointmentDaily row;
        QVERIFY(row.isSendSurvey);
        // NaN is unequal even to itself, so an unset Id has to be tested with isnan.
        QVERIFY(std::isnan(row.Id));
        QVERIFY(row.Message.isEmpty() && !row.Message.isNull());

        const ScheduleFilterEntityVO entry;
        QVERIFY(entry.visible && entry.selected);
        QCOMPARE(entry.color, 0u);

        QVERIFY(std::isnan(FilterNoteVo().currentUserId));
        QCOMPARE(ReportDateParamVo::EXACT_MONTH_NO_WEEK, QStringLiteral("ExactMonthNoWeek"));
    }

    void unsetStatusRecordTravelsWithZerosAndNulls() {
        // The aliases are registered before the conversion, because the class name checked below
        // is the prefixed alias and not the bare C++ name.
        ValueObjectAliases::registerAll();
        const Record wire =
            Record::from(OperationTable::wireForm(QVariant::fromValue(UpdateMedicalStatus())));
        QCOMPARE(wire.className(),
                 ValueObjectAliases::prefix() + QStringLiteral("UpdateMedicalStatus"));
        // An unset number goes out as 0, an unset text as an invalid variant.
        QCOMPARE(wire.value(QStringLiteral("HospitalId")), QVariant(0));
        QVERIFY(!wire.value(QStringLiteral("UserName")).isValid());
        QVERIFY(!wire.value(QStringLiteral("Status")).isValid());
        // Comparing the keys proves that the null fields are present in the record and not
        // dropped, and that they keep the declared order.
        QCOMPARE(wire.keys(), fieldsOf(UpdateMedicalStatus::staticMetaObject));
    }

    void bookmarkAssociationNeedsAClient() {
        // A fresh link is refused; setting ClientID to 4 is enough for IsAllow() to accept it,
        // with no other field touched.
        AssociatedPeClientVo link;
        QVERIFY(!link.IsAllow());
        link.ClientID = 4;
        QVERIFY(link.IsAllow());
    }
};

QTEST_MAIN(RequestRecordsTest)
#include "tst_requestrecords.moc"
