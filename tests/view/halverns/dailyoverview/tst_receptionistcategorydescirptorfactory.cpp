/*
 * Pins the default category descriptors that the factory hands out, field by field and in order.
 * The list tests turn each descriptor into one line of text and compare it with the expected line.
 * The remaining tests check the full table's order and that callers get records of their own, so
 * that a change to one result cannot leak into the next call or into the source of a clone.
 */
#include <QTest>

#include "platform/amf/Record.h"
#include "view/halverns/dailyoverview/ReceptionistCategoryDescirptorFactory.h"

using Factory = ReceptionistCategoryDescirptorFactory;

namespace {
// Writes a record as key=value parts in the order of keys(), so the expected lines also fix the
// order of the fields. A key that is absent gives no part: sms=true appears in the text message
// row alone, and a stray key in another row would fail the comparison.
QString row(const QVariant& descriptor) {
    const Record r = Record::from(descriptor);
    QStringList parts;
    for (const QString& key : r.keys())
        parts << key + "=" + r.value(key).toString();
    return parts.join(';');
}
} // namespace

// The default descriptor lists of the appointment-tool and daily-overview screens.
class TestReceptionistCategoryDescirptorFactory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The index starts from 0 in each of these lists. A changed default, even a title, has to be
    // changed here as well.
    void defaultLists_data() {
        QTest::addColumn<QVariantList>("list");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("confirmation tools")
            << Factory::defaultConfirmationTools()
            << QStringList{"title=CONFIRMED APPOINTMENTS;index=0;days=5;perPage=5;visible=true;"
                           "type=appointmentconfirmbyemail;expand=true;print=true",
                           "title=APPOINTMENT TO CONFIRM BY TEXT MESSAGE;index=1;days=5;perPage=5;"
                           "visible=true;type=appointmentsms;expand=false;print=true;sms=true",
                           "title=APPOINTMENT TO CONFIRM BY PHONE MESSAGE;index=2;days=5;perPage=5;"
                           "visible=true;type=appointmentcall;expand=false;print=true;call=true",
                           "title=APPOINTMENT TO CONFIRM BY EMAIL MESSAGE;index=3;days=5;perPage=5;"
                           "visible=true;type=appointmentemailmsg;expand=false;print=true"};
        QTest::newRow("follow up")
            << Factory::defaultFollowUp()
            << QStringList{"title=SEND A SURVEY;index=0;days=5;perPage=5;visible=true;"
                           "type=sendsurvey;expand=false;print=true",
                           "title=SEND A REVIEW;index=1;days=5;perPage=5;visible=true;"
                           "type=sendreview;expand=false;print=true"};
        QTest::newRow("tasks")
            << Factory::defaultTask()
            << QStringList{"title=APPOINTMENT WITHOUT EMAIL ADDRESS;index=0;days=7;perPage=5;"
                           "visible=true;type=appointmentemails;expand=true;print=true",
                           "title=APPOINTMENT WITH BOUNCED EMAILS;index=1;days=7;perPage=5;"
                           "visible=true;type=appointmentsbounce;expand=true;print=true",
                           "title=APPOINTMENT WITHOUT NON-SCHEDULED PETS OVERDUE;index=2;days=7;"
                           "perPage=10;visible=true;type=appointmentschedule;expand=false;"
                           "print=true",
                           "title=PATIENT APPOINTMENT WITHOUT PHOTOS'S IN HALVERNS;index=3;days=7;"
                           "perPage=10;visible=true;type=appointmentphotos;expand=false;"
                           "print=true"};
    }

    // Comparing the whole lists also catches a descriptor that is missing or added.
    void defaultLists() {
        QFETCH(QVariantList, list);
        QFETCH(QStringList, rows);
        QStringList actual;
        for (const QVariant& descriptor : list)
            actual << row(descriptor);
        QCOMPARE(actual, rows);
    }

    // Unlike the short lists, the full table numbers its entries through from 0 to 11, and each
    // index must equal the position.
    void fullTableHoldsTwelveInOrder() {
        const QVariantList all = Factory::createDefault();
        QCOMPARE(all.size(), 12);
        QCOMPARE(Record::from(all.at(10)).value("type").toString(),
                 QStringLiteral("appointmentnewclient"));
        QCOMPARE(Record::from(all.at(11)).value("type").toString(),
                 QStringLiteral("unassociatedlab"));
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(Record::from(all.at(i)).value("index").toInt(), i);
    }

    // A screen may write into the descriptors it was given, so a shared static list would carry
    // its changes over to the next caller.
    void everyCallBuildsNewRecords() {
        QVariantList first = Factory::defaultTask();
        // The record is changed through a temporary, which works only because Record::from refers
        // to the record in the list and does not copy it.
        Record::from(first.first()).set("label", "Appointment Without Email Address");
        Record::from(first.first()).set("visible", false);
        const Record again = Record::from(Factory::defaultTask().first());
        QVERIFY(!again.contains("label"));
        QCOMPARE(again.value("visible"), QVariant(true));
    }

    // Equal content comes first, then independence: a copy of the list alone would still share its
    // records, and Count would turn up in the source.
    void cloneIsDeep() {
        const QVariantList source = Factory::defaultFollowUp();
        const QVariantList copy = Factory::clone(source);
        QVERIFY(variantDeepEquals(source, copy));
        Record::from(copy.first()).set("Count", 3);
        QVERIFY(!Record::from(source.first()).contains("Count"));
        // An invalid value stays invalid and does not become an empty list or record.
        QVERIFY(!Factory::clone(QVariant()).isValid());
    }
};

QTEST_MAIN(TestReceptionistCategoryDescirptorFactory)
#include "tst_receptionistcategorydescirptorfactory.moc"
