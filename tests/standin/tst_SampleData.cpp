/*
 * Checks that the sample data agrees with itself, from two sides. The raw side takes the service
 * files' JSON through operationsOf and answersOf and walks it with eachRow or eachList; the live
 * side calls the application's services and unpacks their answers with resultOf and rowsOf.
 * Several tests gather facts on the raw side first and then ask the live side to confirm them.
 * Checks over many rows collect their findings as texts and report them together at the end, so
 * one run shows the whole extent of a mistake. Dates are compared with the current day, so the
 * data has to move with it.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "../platform/soap/AwaitToken.h"
#include "SampleAnswerRows.h"
#include "StandinSessionTest.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/activity/TelumaReportService.h"
#include "bussiness/application/ApplicationToolService.h"
#include "bussiness/contact/ClientService.h"
#include "bussiness/contact/DIDodeduzaPetService.h"
#include "bussiness/contact/PetService.h"
#include "bussiness/halverns/DailyOverviewService.h"
#include "bussiness/halverns/HalvernClientService.h"
#include "bussiness/halverns/HalvernsScheduleService.h"
#include "bussiness/halverns/MailingAddressServices.h"
#include "bussiness/halverns/PostCardServices.h"
#include "bussiness/halverns/ReportService.h"
#include "bussiness/halverns/SurveyBackendMessageServices.h"
#include "bussiness/halverns/SurveyClientServices.h"
#include "bussiness/review/HalvernsHospitalReview.h"
#include "bussiness/schedule/BSClientTaskService.h"
#include "bussiness/schedule/SchedulerService.h"
#include "bussiness/transaction/TransactionService.h"
#include "bussiness/treatment/VevadizService.h"
#include "gateway/StandinJson.h"
#include "helper/DisplayText.h"
#include "platform/amf/Record.h"
#include "vo/PaginationParam.h"
#include "vo/dashboard/DashboardParamDto.h"
#include "vo/halverns/PaginationVo.h"
#include "vo/halverns/ReportDateParamVo.h"

namespace {
// The hospital that answersOf credits with what stands outside an entry's "hospitals". It is kept
// as text because it is compared with JSON keys and joined into lookup keys; the live calls write
// the same id as the number 54.
const QString kRiverside = QStringLiteral("54");

// Numbers in a JSON text, outside its strings, that are whole and written with a point or an
// exponent; and the "$double" markers written out.
QPair<int, int> wholeDoublesIn(const QByteArray& text) {
    int written = 0;
    for (qsizetype i = 0; i < text.size();) {
        const char c = text.at(i);
        if (c == '"') {
            ++i;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string early. Ending it early would make the digits of later texts count as numbers.
            while (i < text.size() && text.at(i) != '"')
                i += text.at(i) == '\\' ? 2 : 1;
            ++i;
            continue;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            const qsizetype start = i;
            // The first character is in this set, so the loop moves on by at least one and the
            // outer loop cannot stall. In valid JSON a number is followed by a comma, a bracket or
            // white space, so the run is exactly one number.
            while (i < text.size() && QByteArrayView("0123456789+-.eE").contains(text.at(i)))
                ++i;
            const QByteArray token = text.mid(start, i - start);
            const double value = token.toDouble();
            // A number such as 12 is left out: it reads as an integer and needs no marker. What
            // matters is the way it is written, so 12.0 counts although its value is the same.
            if ((token.contains('.') || token.contains('e') || token.contains('E')) &&
                value == std::floor(value))
                ++written;
            continue;
        }
        ++i;
    }
    return {written, int(text.count("\"$double\""))};
}

// Counts in parsed data what wholeDoublesIn counts in the text. Scalars count 0, and lists and
// objects hand back the sum of what they hold.
int doubleMarkers(const QJsonValue& value) {
    if (value.isArray()) {
        int count = 0;
        for (const QJsonValue& item : value.toArray())
            count += doubleMarkers(item);
        return count;
    }
    if (!value.isObject())
        return 0;
    const QJsonObject object = value.toObject();
    // The single key is what makes an object a marker. An object with further fields is treated as
    // a record and searched, and a marker's own content is not searched again.
    if (object.size() == 1 && object.contains(QLatin1String("$double")))
        return 1;
    int count = 0;
    for (const QJsonValue& item : object)
        count += doubleMarkers(item);
    return count;
}

// One answer of an operation: where it sits in the file, the hospital it answers, the case's
// "when" and its value.
struct Answer {
    // Reads "Op", "Op case 0", "Op at 102" or "Op at 102 case 0". It is more than a label for
    // messages: idsAreUniqueInTheirKind cuts the operation off at the first space and the list off
    // at " case ", so a new wording has to keep both cuts working.
    QString where;
    // Stands in for a row's hospital where the row has no HospitalId of its own.
    QString hospital;
    // Empty for an answer that comes from a plain "result".
    QJsonObject when;
    QJsonValue value;
};

// Flattens one entry: its plain result if it has one, then its cases, numbered from 0 in file
// order. An entry with neither gives an empty list, since a missing "cases" reads as an empty
// array. A case without a "result" gives an undefined value, which eachRow and eachList pass over.
QList<Answer> answersOf(const QString& operation, const QJsonObject& entry,
                        const QString& hospital) {
    QList<Answer> answers;
    if (entry.contains(QLatin1String("result")))
        answers.append({operation, hospital, {}, entry.value(QLatin1String("result"))});
    const QJsonArray cases = entry.value(QLatin1String("cases")).toArray();
    for (qsizetype i = 0; i < cases.size(); ++i)
        answers.append({operation + QStringLiteral(" case ") + QString::number(i), hospital,
                        cases.at(i).toObject().value(QLatin1String("when")).toObject(),
                        cases.at(i).toObject().value(QLatin1String("result"))});
    return answers;
}

// Flattens a whole file. An entry can answer at its top level and again under "hospitals", where
// each key is a hospital id holding an entry of the same shape, so the overload above serves both
// levels.
QList<Answer> answersOf(const QJsonObject& operations) {
    QList<Answer> answers;
    for (auto it = operations.begin(); it != operations.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        // Whatever stands at the top level is credited to Riverside, also when the entry has
        // answers for other hospitals below it.
        answers += answersOf(it.key(), entry, kRiverside);
        const QJsonObject hospitals = entry.value(QLatin1String("hospitals")).toObject();
        for (auto h = hospitals.begin(); h != hospitals.end(); ++h)
            answers += answersOf(it.key() + QStringLiteral(" at ") + h.key(), h.value().toObject(),
                                 h.key());
    }
    return answers;
}

// Every object inside a value, with the list it is a row of (null outside lists).
void eachRow(const QJsonValue& value, const std::function<void(const QJsonObject&)>& visit) {
    // A list is not visited itself; its items are, at whatever depth they stand.
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            eachRow(item, visit);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    // An object with a single key that starts with "$", such as {"$double": 3}, is a typed value
    // and not a record, so neither it nor its content reaches the visitor.
    if (object.size() == 1 && object.begin().key().startsWith(QLatin1Char('$')))
        return;
    // The outer object comes before the ones nested in it. Wrappers around a list are visited like
    // rows, so a visitor has to check for the fields it needs before it draws a conclusion.
    visit(object);
    for (const QJsonValue& item : object)
        eachRow(item, visit);
}

// Visits a list before the lists nested in it. Empty lists and lists of plain values are handed
// over too, so the visitor has to sort them out.
void eachList(const QJsonValue& value, const std::function<void(const QJsonArray&)>& visit) {
    if (value.isArray()) {
        visit(value.toArray());
        for (const QJsonValue& item : value.toArray())
            eachList(item, visit);
    } else if (value.isObject()) {
        for (const QJsonValue& item : value.toObject())
            eachList(item, visit);
    }
}

// Goes through the variant because QJsonValue::toString gives an empty text for a number. This way
// an id can be compared as text whether the file writes it as a number or in quotes.
QString text(const QJsonValue& value) {
    return standinJsonToVariant(value).toString().trimmed();
}

// The facts of the sample practice, each written once.
QJsonObject worldOf() {
    return standinJsonParse(StandinSession::fileText(QStringLiteral("world"))).toObject();
}

// Builds the "First Last" form that the message senders and survey takers are compared with, so a
// change of this form has to be made on both sides of those comparisons.
QString fullNameOf(const QJsonObject& client) {
    return text(client.value(QLatin1String("FirstName"))) + QLatin1Char(' ') +
           text(client.value(QLatin1String("LastName")));
}

// Folds a missing, null or unreadable id into 0, which the callers treat as "no record". An id
// written as text is read like a number.
qint64 idOf(const QJsonValue& value) {
    bool ok = false;
    const qint64 id = standinJsonToVariant(value).toLongLong(&ok);
    return ok ? id : 0;
}

// The kinds of record the lists hold, by the field that names one.
const QStringList kKindIds{"CommentId",     "FollowId",     "TaskId",      "NoteId",
                           "ServiceId",     "TestId",       "RecipientId", "ActivityId",
                           "AppointmentId", "RecordNumber", "SOAPId",      "WatchlistId",
                           "BatchId",       "TakerId",      "Id"};
// The fields that say what a record is about: the same id names the same record everywhere.
const QStringList kIdentity{"AnimalId", "PetId", "PatientId", "Description", "TestName"};

// The patient a row is about: the practice's id where a lab row carries its own.
qint64 patientOf(const QJsonObject& row) {
    // A lab's row names the practice's patient there; 0 when it matched none.
    for (const char* field : {"PetClinicId", "DIDodeduzaPetId"})
        if (row.contains(QLatin1String(field)))
            return idOf(row.value(QLatin1String(field)));
    // Reached when the row has neither of the lab's fields above; where one is present its value
    // is final, even 0. Here a 0 means "look further": with PetId 0 and AnimalId 201 the answer is
    // 201.
    for (const char* field : {"PetId", "AnimalId", "PatientId"})
        if (const qint64 id = idOf(row.value(QLatin1String(field))); id > 0)
            return id;
    // Callers read 0 as "not about a patient", and use it to tell client rows from patient rows.
    return 0;
}

// The first positive id wins, so a ClientId of 0 beside an OwnerId of 101 gives 101. Negative ids
// are passed over as well.
qint64 clientOf(const QJsonObject& row) {
    for (const char* field : {"ClientId", "OwnerId"})
        if (const qint64 id = idOf(row.value(QLatin1String(field))); id > 0)
            return id;
    return 0;
}

// Leaves out the plain "Name" field, which may belong to another kind of record. A caller that
// knows the row is a patient's can fall back on it, as aMessageNamesOnlyItsSendersPets does.
QString petNameOf(const QJsonObject& row) {
    for (const char* field : {"PetName", "PatientName", "AnimalName", "Animal"})
        if (const QString name = text(row.value(QLatin1String(field))); !name.isEmpty())
            return name;
    return {};
}

// A client's name as "First Last".
QString clientNameOf(const QJsonObject& row) {
    for (const char* field : {"ClientName", "OwnerName", "Client"}) {
        const QString name = text(row.value(QLatin1String(field)));
        // A single word or a "Last, First" text cannot be compared with a first and last name
        // joined by a space, so the search goes on to the next field. When no field qualifies the
        // result is empty and the row is not used for name checks.
        if (name.contains(QLatin1Char(' ')) && !name.contains(QLatin1Char(',')))
            return name;
    }
    return {};
}

// Takes a typed moment as it is and tries to read anything else as text. When nothing fits, the
// result is an invalid QDateTime, which the caller has to test for.
QDateTime momentOf(const QJsonValue& value) {
    const QVariant moment = standinJsonToVariant(value);
    if (moment.typeId() == QMetaType::QDateTime)
        return moment.toDateTime();
    const QString shown = moment.toString();
    // A format has to fit the whole text, so the bare date at the end does not swallow a text that
    // also has a time. A text with a date alone becomes midnight of that day.
    for (const char* format : {"MM/dd/yyyy hh:mm AP", "MM/dd/yyyy h:mm:ss AP",
                               "MM/dd/yyyy hh:mm:ss", "MM/dd/yyyy hh:mm", "MM/dd/yyyy"}) {
        // The C locale keeps AM and PM readable whatever language the machine is set to.
        const QDateTime parsed = QLocale::c().toDateTime(shown, QLatin1String(format));
        if (parsed.isValid())
            return parsed;
    }
    return QDateTime::fromString(shown, Qt::ISODate);
}

// Blocks until the call is answered and gives the envelope around the data: IsSuccess, Result and,
// for paged lists, PageCount. Use this and not rowsOf where a refusal or the page count matters.
Record resultOf(AsyncToken* token) {
    return Record::from(awaitToken(token).result);
}

// An answer whose Result is missing or is no list gives an empty list without complaint. A loop
// over it then checks nothing, which is why several tests assert that there were rows.
QVariantList rowsOf(AsyncToken* token) {
    return resultOf(token).value(QStringLiteral("Result")).toList();
}

// Parts that an option does not use stay at 1, so a caller asking for a year need not think about
// month, day or week.
ReportDateParamVo period(const QString& option, int year, int month = 1, int day = 1,
                         int week = 1) {
    ReportDateParamVo period;
    period.Option = option;
    period.ExactYearValue = year;
    period.ExactMonthValue = month;
    period.ExactDayValue = day;
    period.ExactWeekValue = week;
    return period;
}

// Each problem on a line of its own: a long message would be cut.
#define REPORT_PROBLEMS(problems)                                                                  \
    do {                                                                                           \
        for (const QString& problem : problems)                                                    \
            qWarning("%s", qPrintable(problem));                                                   \
        QVERIFY2(problems.isEmpty(), qPrintable(QString::number(problems.size()) +                 \
                                                QStringLiteral(" problems, listed above")));       \
    } while (false)

// A row without a label adds an empty text, so the size and the positions still match the rows.
QStringList labelsOf(const QVariantList& rows) {
    QStringList labels;
    for (const QVariant& row : rows)
        labels.append(Record::from(row).value(QStringLiteral("Label")).toString());
    return labels;
}
} // namespace

// The stand-in's sample data tells one story: numbers as written, ids unique in their kind,
// every record a row refers to there to open, counts that agree with their lists, times that
// have passed where a screen shows the past, and report periods with their real days.
class SampleDataTest : public StandinSessionTest {
    Q_OBJECT

public:
    SampleDataTest()
        : StandinSessionTest(QStringLiteral("demo")) {}

private:
    // Takes the data as the server holds it, with its number markers in place, not the file's
    // text. An unknown file or a missing "operations" gives an empty object rather than an error,
    // so loops over it would pass in silence.
    QJsonObject operationsOf(const QString& name) {
        return session->server()
            .data(name)
            .toObject()
            .value(QLatin1String("operations"))
            .toObject();
    }

private Q_SLOTS:

    void numbersKeepTheTypeTheirTextGives_data() {
        QTest::addColumn<QString>("name");
        // One run per service file, so a failure names its file.
        for (const QString& name : StandinSession::serviceFiles())
            QTest::newRow(qPrintable(name)) << name;
    }
    void numbersKeepTheTypeTheirTextGives() {
        QFETCH(QString, name);
        const QByteArray text = StandinSession::fileText(name);
        // An empty text would compare 0 with 0 below and pass.
        QVERIFY(!text.isEmpty());
        const auto [written, markers] = wholeDoublesIn(text);
        // Each whole number written with a point goes out as a double, as do the markers.
        QCOMPARE(doubleMarkers(session->server().data(name)), written + markers);
    }

    // QTest finds the data by the function's name, so this wrapper is what lets the test run over
    // the same files.
    void idsAreUniqueInTheirKind_data() { numbersKeepTheTypeTheirTextGives_data(); }
    void idsAreUniqueInTheirKind() {
        QFETCH(QString, name);
        // A list's rows are told apart by the fields the changes find them by, where a change
        // finds them: two rows alike there would be marked together.
        QHash<QString, QStringList> matchedBy;
        // The rules of all files are gathered even though one file is checked per run, because a
        // change in one file may name a list in another.
        for (const QString& file : StandinSession::serviceFiles()) {
            const QJsonObject operations = operationsOf(file);
            // A std::function rather than a plain lambda, since it has to call itself.
            std::function<void(const QJsonValue&)> gather = [&](const QJsonValue& value) {
                if (value.isArray()) {
                    for (const QJsonValue& item : value.toArray())
                        gather(item);
                    return;
                }
                if (!value.isObject())
                    return;
                const QJsonObject object = value.toObject();
                // A rule in file F such as {"list": "L", "match": {"TaskId": ...}} adds TaskId to
                // the fields known for "F L". The values to match do not matter here, just the
                // names of the fields.
                for (const QJsonValue& change : object.value(QLatin1String("changes")).toArray()) {
                    const QJsonObject rule = change.toObject();
                    // Without a "file" of its own the rule is about the file it stands in. The key
                    // has the same shape, file, space and operation, as the one looked up further
                    // down; the two must be changed together.
                    const QString list = rule.value(QLatin1String("file")).toString(file) +
                                         QLatin1Char(' ') +
                                         rule.value(QLatin1String("list")).toString();
                    for (const QString& field :
                         rule.value(QLatin1String("match")).toObject().keys())
                        if (!matchedBy[list].contains(field))
                            matchedBy[list].append(field);
                }
                // Changes can hang on the entry itself, on one of its cases or on a hospital's
                // entry, which may have cases in turn.
                gather(object.value(QLatin1String("cases")));
                for (const QJsonValue& hospital :
                     object.value(QLatin1String("hospitals")).toObject())
                    gather(hospital);
            };
            for (const QJsonValue& entry : operations)
                gather(entry);
        }
        QStringList problems;
        // Field -> id -> what the record is about, per hospital.
        QHash<QString, QHash<qint64, QString>> seen;
        // The pages of one list: an operation's answers whose cases differ by page only.
        QHash<QString, QHash<QString, QSet<qint64>>> pages;
        // The checks below run per list. First comes the choice of what tells rows apart, then
        // duplicates inside the list, then agreement with lists seen earlier, and last the pages.
        for (const Answer& answer : answersOf(operationsOf(name))) {
            eachList(answer.value, [&](const QJsonArray& rows) {
                // A list of plain values has no ids to compare.
                if (rows.isEmpty() || !rows.first().isObject())
                    return;
                QString kind;
                const QStringList matched = matchedBy.value(
                    name + QLatin1Char(' ') + answer.where.section(QLatin1Char(' '), 0, 0));
                QStringList identity;
                // Fields the first row lacks are dropped, as they would read as empty in the tuple
                // and say nothing.
                for (const QString& field : matched)
                    if (rows.first().toObject().contains(field))
                        identity << field;
                // A change that finds rows by a group's field (a patient's) marks the group.
                bool byRecord = false;
                // A match by PetId alone is meant to hit several rows, so it says nothing about
                // duplicates. At least one field has to be a kind's own id for the match to count
                // as finding a single record.
                for (const QString& field : identity)
                    byRecord = byRecord || kKindIds.contains(field);
                // The list is still checked, by its kind's id alone.
                if (!byRecord)
                    identity.clear();
                // The first field of kKindIds that all rows share names the kind, so the order
                // there decides. A row with both CommentId and TaskId is a comment of a task, not
                // a task, and the general "Id" comes last so that it wins when nothing better is
                // there.
                for (const QString& field : kKindIds) {
                    bool everywhere = true;
                    for (const QJsonValue& row : rows)
                        everywhere = everywhere && row.toObject().contains(field);
                    if (everywhere) {
                        kind = field;
                        break;
                    }
                }
                // Rows without a common id field have nothing to be told apart by.
                if (kind.isEmpty())
                    return;
                // Rows found by more than their kind's id are one record per such tuple.
                QSet<QString> tuples;
                // When the match uses just the kind's id, the plain id check below does the job.
                // Otherwise the joined values are compared: with TaskId and PetId, 1501|201 and
                // 1501|202 are two records, and a second 1501|201 is a problem.
                if (identity.size() > 1 || (identity.size() == 1 && identity.first() != kind)) {
                    for (const QJsonValue& value : rows) {
                        QStringList tuple;
                        for (const QString& field : identity)
                            tuple << text(value.toObject().value(field));
                        const QString key = tuple.join(QLatin1Char('|'));
                        if (tuples.contains(key))
                            problems
                                << QStringLiteral("%1: %2 %3 twice in one list")
                                       .arg(answer.where, identity.join(QLatin1Char('+')), key);
                        tuples.insert(key);
                    }
                    // In such a list the kind's id may rightly repeat, so the checks by id alone
                    // and across pages would report rows that are in order.
                    return;
                }
                QSet<qint64> inList;
                for (const QJsonValue& value : rows) {
                    const QJsonObject row = value.toObject();
                    const qint64 id = idOf(row.value(kind));
                    // Rows with 0 or an unreadable id carry no identity, and several of them may
                    // stand in one list.
                    if (id == 0)
                        continue;
                    if (inList.contains(id))
                        problems << QStringLiteral("%1: %2 %3 twice in one list")
                                        .arg(answer.where, kind)
                                        .arg(id);
                    inList.insert(id);
                    // Records of quite different kinds can call their id "Id", so the same number
                    // in two lists need not mean the same record. Uniqueness inside the list has
                    // been checked by now.
                    if (kind == QLatin1String("Id"))
                        continue;
                    QStringList about;
                    for (const QString& field : kIdentity)
                        if (row.contains(field))
                            about << field + QLatin1Char('=') + text(row.value(field));
                    // A reference into the map, so the assignment below stores what the first
                    // telling row says. Hospitals are kept apart, since the same number may be
                    // another record elsewhere.
                    QString& known = seen[answer.hospital + QLatin1Char(' ') + kind][id];
                    // A row with none of the kIdentity fields leaves this empty and so does not
                    // settle the matter; the next row that has some does.
                    if (known.isEmpty())
                        known = about.join(QLatin1Char(' '));
                    else if (!about.isEmpty() && known != about.join(QLatin1Char(' ')))
                        problems << QStringLiteral("%1: %2 %3 is %4 and %5")
                                        .arg(answer.where, kind)
                                        .arg(id)
                                        .arg(known, about.join(QLatin1Char(' ')));
                }
                // Pages of one list hold each record once.
                QJsonObject listWhen = answer.when;
                // Removes the conditions that carry a page number and keeps the rest. The loop
                // advances by what erase returns, because erasing makes the old iterator unusable.
                for (auto it = listWhen.begin(); it != listWhen.end();)
                    it = it.value().toObject().contains(QLatin1String("PageIndex"))
                             ? listWhen.erase(it)
                             : std::next(it);
                // If nothing was removed the answer is not one page of several. Lists of a single
                // row are left out of the page check too.
                if (listWhen.size() == answer.when.size() || rows.size() < 2)
                    return;
                // Two pages of one list must end up with the same key. Cases that differ in a
                // status as well as in the page keep that status in the JSON text and count as
                // separate lists, in which the same record may appear again.
                const QString list = answer.where.section(QLatin1String(" case "), 0, 0) +
                                     QJsonDocument(listWhen).toJson(QJsonDocument::Compact);
                QSet<qint64>& listed = pages[list][kind];
                // Compared before this page's own ids are added, or the page would clash with
                // itself.
                for (const qint64 id : std::as_const(inList))
                    if (listed.contains(id))
                        problems << QStringLiteral("%1: %2 %3 on two pages")
                                        .arg(answer.where, kind)
                                        .arg(id);
                listed.unite(inList);
            });
        }
        REPORT_PROBLEMS(problems);
    }

    // A row that names a client shows that client's phone: staff call the number they see.
    void everyRowOfAClientShowsThatClientsPhone() {
        // Filled on first need, so a client who appears in many rows is asked for once.
        QMap<qint64, QString> phones;
        ClientService* people = services()->clientInfoServices;
        QStringList problems;
        int checked = 0;
        for (const QString& file : StandinSession::serviceFiles()) {
            for (const Answer& answer : answersOf(operationsOf(file))) {
                eachRow(answer.value, [&](const QJsonObject& row) {
                    // The row's own hospital outranks the one the answer was credited to, as a
                    // list can mix rows of several hospitals.
                    const qint64 hospitalId = idOf(row.value(QLatin1String("HospitalId")));
                    const QString hospital =
                        hospitalId > 0 ? QString::number(hospitalId) : answer.hospital;
                    const qint64 client = clientOf(row);
                    // The detail call below is made for hospital 54, so rows of other hospitals
                    // would be held against the wrong client.
                    if (hospital != kRiverside || client <= 0)
                        return;
                    if (!phones.contains(client)) {
                        const Record detail =
                            Record::from(resultOf(people->GetClientDetail(54, "demo", client))
                                             .value(QStringLiteral("Result")));
                        phones.insert(client,
                                      detail.value(QStringLiteral("ClientArea")).toString() +
                                          QLatin1Char('-') +
                                          detail.value(QStringLiteral("ClientPhone")).toString());
                    }
                    // Each number field is read with the area field that belongs to it. A row may
                    // carry more than one pair, and each one filled in is checked.
                    for (const auto& [number, area] : {std::pair{"ClientPhone", "ClientArea"},
                                                       {"OwnerPhone", "OwnerArea"},
                                                       {"Phone", "AreaCode"}}) {
                        const QString shown = row.value(QLatin1String(number)).toString();
                        // A lone "-" is what joining an empty area and an empty number gives, so
                        // here the record has no phone to compare with.
                        if (shown.isEmpty() || phones.value(client) == QLatin1String("-"))
                            continue;
                        ++checked;
                        const QString full =
                            row.value(QLatin1String(area)).toString() + QLatin1Char('-') + shown;
                        if (full != phones.value(client))
                            problems << QStringLiteral("%1: %2 gives client %3 the phone %4, "
                                                       "its record %5")
                                            .arg(file, answer.where)
                                            .arg(client)
                                            .arg(full, phones.value(client));
                    }
                });
            }
        }
        // Guards against a pass in which no row was compared, for instance after a field was
        // renamed.
        QVERIFY(checked > 0);
        REPORT_PROBLEMS(problems);
    }

    // Two patients of one family are told apart by name on the family's list.
    void aFamilysPatientsHaveTheirOwnNames() {
        QStringList names;
        for (const QVariant& row :
             rowsOf(services()->petInfoServices->GetPetsByOwnerId(54, "demo", 101, page(1, 50))))
            names << Record::from(row).value(QStringLiteral("Name")).toString();
        // Rex shows that the family's list was really loaded. An empty list would have no repeated
        // names and would pass the comparison below.
        QVERIFY(names.contains(QStringLiteral("Rex")));
        // A set drops repeats, so it comes out smaller than the list when two patients share a
        // name.
        const QSet<QString> distinct(names.begin(), names.end());
        QCOMPARE(distinct.size(), names.size());
    }

    // Works in two passes. The first gathers what the raw rows say about patients and clients,
    // keyed by hospital and id; the second opens each record through the services and holds the
    // gathered rows against it. Thus a record is fetched once however many rows mention it.
    void everyRecordARowNamesOpens() {
        // Patient -> (name, owner) and client -> name, as the lists of each hospital give them.
        struct Patient {
            QString name;
            // 0 means the row names no owner, and the owner is then not compared. The client map
            // reuses this type and leaves the owner at 0.
            qint64 owner = 0;
            QString where;
        };
        QMap<QPair<QString, qint64>, QList<Patient>> patients;
        QMap<QPair<QString, qint64>, QList<Patient>> clients;
        for (const QString& file : StandinSession::serviceFiles()) {
            for (const Answer& answer : answersOf(operationsOf(file))) {
                // Results not matched to a patient carry the lab's own ids.
                if (answer.where.contains(QLatin1String("Unassociated")))
                    continue;
                eachRow(answer.value, [&](const QJsonObject& row) {
                    const qint64 hospitalId = idOf(row.value(QLatin1String("HospitalId")));
                    const QString hospital =
                        hospitalId > 0 ? QString::number(hospitalId) : answer.hospital;
                    const QString where = file + QStringLiteral(": ") + answer.where;
                    // A row counts as soon as it gives both an id and a name. A row with an id
                    // alone is not gathered, so by itself it does not cause its record to be
                    // opened.
                    if (const qint64 patient = patientOf(row); patient > 0) {
                        const QString name = petNameOf(row);
                        if (!name.isEmpty())
                            patients[{hospital, patient}].append({name, clientOf(row), where});
                    }
                    if (const qint64 client = clientOf(row); client > 0) {
                        const QString name = clientNameOf(row);
                        // A row about a patient adds to the patient map and tells its owner by id
                        // there; the client's name is taken from rows that are about no patient.
                        if (!name.isEmpty() && patientOf(row) == 0)
                            clients[{hospital, client}].append({name, 0, where});
                    }
                });
            }
        }
        // Patient 201 of Riverside is known to appear in the lists, so its absence means that the
        // gathering went wrong.
        QVERIFY(patients.contains({kRiverside, 201}));
        QStringList problems;
        PetService* pets = services()->petInfoServices;
        for (auto it = patients.begin(); it != patients.end(); ++it) {
            const Record answer =
                resultOf(pets->GetPetById(it.key().first.toInt(), "demo", it.key().second));
            const Record patient = Record::from(answer.value(QStringLiteral("Result")));
            // A record that does not open is reported once, with the first row that named it, and
            // its name and owner are not compared.
            if (!answer.value(QStringLiteral("IsSuccess")).toBool()) {
                problems << QStringLiteral("patient %1 at %2 (%3) does not open")
                                .arg(it.key().second)
                                .arg(it.key().first, it.value().first().where);
                continue;
            }
            for (const Patient& row : it.value()) {
                if (patient.value(QStringLiteral("Name")).toString() != row.name)
                    problems << QStringLiteral("%1 names patient %2 %3, its record %4")
                                    .arg(row.where)
                                    .arg(it.key().second)
                                    .arg(row.name,
                                         patient.value(QStringLiteral("Name")).toString());
                if (row.owner > 0 &&
                    patient.value(QStringLiteral("OwnerId")).toLongLong() != row.owner)
                    problems << QStringLiteral("%1 gives patient %2 the owner %3, its record %4")
                                    .arg(row.where)
                                    .arg(it.key().second)
                                    .arg(row.owner)
                                    .arg(patient.value(QStringLiteral("OwnerId")).toLongLong());
            }
        }
        ClientService* people = services()->clientInfoServices;
        for (auto it = clients.begin(); it != clients.end(); ++it) {
            const Record answer =
                resultOf(people->GetClientDetail(it.key().first.toInt(), "demo", it.key().second));
            const Record client = Record::from(answer.value(QStringLiteral("Result")));
            if (!answer.value(QStringLiteral("IsSuccess")).toBool()) {
                problems << QStringLiteral("client %1 at %2 (%3) does not open")
                                .arg(it.key().second)
                                .arg(it.key().first, it.value().first().where);
                continue;
            }
            // Joined in the same way as the names clientNameOf lets through, with one space
            // between first and last.
            const QString name = client.value(QStringLiteral("ClientFirst")).toString() +
                                 QLatin1Char(' ') +
                                 client.value(QStringLiteral("ClientLast")).toString();
            for (const Patient& row : it.value())
                if (row.name != name)
                    problems << QStringLiteral("%1 names client %2 %3, its record %4")
                                    .arg(row.where)
                                    .arg(it.key().second)
                                    .arg(row.name, name);
        }
        REPORT_PROBLEMS(problems);
    }

    void anIdTheHospitalDoesNotKnowIsRefused_data() {
        QTest::addColumn<int>("hospital");
        QTest::addColumn<int>("patient");
        QTest::newRow("unknown patient") << 54 << 987654;
        // 0 is what a lab row carries when it matched no patient, so it has to be refused like an
        // unknown id.
        QTest::newRow("no patient") << 54 << 0;
        // Patient 201 is one of Riverside's, so asking hospital 102 for it shows that the hospital
        // takes part in the lookup.
        QTest::newRow("a patient of another hospital") << 102 << 201;
    }
    void anIdTheHospitalDoesNotKnowIsRefused() {
        QFETCH(int, hospital);
        QFETCH(int, patient);
        const Record answer =
            resultOf(services()->petInfoServices->GetPetById(hospital, "demo", patient));
        QCOMPARE(answer.value(QStringLiteral("IsSuccess")), QVariant(false));
        QVERIFY(answer.value(QStringLiteral("Result")).isNull());
        // The patient's number is used once more as a client's id. The data must therefore have no
        // client 987654 or 0 at hospital 54 and no client 201 at hospital 102, or this fails
        // although the patients are in order.
        const Record client =
            resultOf(services()->clientInfoServices->GetClientDetail(hospital, "demo", patient));
        QCOMPARE(client.value(QStringLiteral("IsSuccess")), QVariant(false));
    }

    // "record" has to have rows of its own. "other" may be a second real record, such as client
    // 102, or an id nobody has, such as 987654; either way none of the first record's rows may
    // come back for it.
    void aListOfOneRecordHoldsOnlyThatRecordsRows_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("other");
        QTest::newRow("a client's patients") << "pets"
                                             << "OwnerId" << 101 << 102;
        QTest::newRow("a client's patient names") << "pet names"
                                                  << "OwnerId" << 102 << 987654;
        QTest::newRow("a patient's tasks") << "tasks"
                                           << "TaskObjectId" << 201 << 987654;
        QTest::newRow("a task's comments") << "comments"
                                           << "TaskId" << 1501 << 987654;
        QTest::newRow("a client's visits") << "stats"
                                           << "ClientId" << 101 << 102;
        // The client is fixed at 101 in the call and just the patient changes, so this row is
        // about the filter by patient.
        QTest::newRow("a patient's invoices") << "invoices"
                                              << "PetId" << 201 << 202;
    }
    void aListOfOneRecordHoldsOnlyThatRecordsRows() {
        QFETCH(QString, list);
        QFETCH(QString, field);
        QFETCH(int, record);
        QFETCH(int, other);
        // Hides the differences between the calls: some take the id before the hospital, some
        // after it. A new list in the data needs a branch here, or it falls through to the
        // client's visits at the end.
        const auto rows = [&](int id) {
            if (list == QLatin1String("pets"))
                return rowsOf(services()->diDodeduzaPetInfo->GetPetsByOwnerId(id, 54));
            if (list == QLatin1String("pet names"))
                return rowsOf(
                    services()->petInfoServices->GetPetNamesByOwnerId(54, "demo", id, ""));
            if (list == QLatin1String("tasks"))
                return rowsOf(services()->bsClientService->GetTaskByPet(id, 54));
            if (list == QLatin1String("comments"))
                return rowsOf(services()->bsClientService->GetTaskComment(id, 54));
            if (list == QLatin1String("invoices"))
                return rowsOf(
                    services()->transactionServices->GetInvoiceHistory(54, 101, id, page(1)));
            // This answer is one record and not a list, so it is wrapped as a list of one. A
            // record without the field counts as no rows, which is what an unknown client may
            // give.
            const QVariant stats = resultOf(services()->clientInfoServices->GetClientStats(54, id))
                                       .value(QStringLiteral("Result"));
            return Record::from(stats).contains(field) ? QVariantList{stats} : QVariantList{};
        };
        const QVariantList own = rows(record);
        // The loop below would pass on an empty list.
        QVERIFY(!own.isEmpty());
        for (const QVariant& row : own)
            QCOMPARE(Record::from(row).value(field).toInt(), record);
        // An empty list is fine here. The point is that an answer made for one record is not
        // served again for another.
        for (const QVariant& row : rows(other))
            QVERIFY2(Record::from(row).value(field).toInt() != record,
                     qPrintable(field + QLatin1Char(' ') + QString::number(record)));
    }

    void eachHospitalHasItsOwnDoctorsRoomsAndRows() {
        ApplicationToolService* tools = services()->applicationToolServices;
        QStringList names;
        // The order of the ids sets the order of the names, which both comparisons below rely on.
        for (int hospital : {54, 102, 103})
            names << Record::from(resultOf(tools->GetHospitalInformation(hospital))
                                      .value(QStringLiteral("Result")))
                         .value(QStringLiteral("HospitalName"))
                         .toString();
        QCOMPARE(names, (QStringList{"Riverside Animal Hospital", "Oak Hill Veterinary Clinic",
                                     "Lakeside Pet Care"}));
        // A hospital that is not in the data is refused instead of getting another one's details.
        QCOMPARE(resultOf(tools->GetHospitalInformation(999)).value(QStringLiteral("IsSuccess")),
                 QVariant(false));
        // About reads the hospital's name from its last update.
        TelumaReportService* reports = services()->telumaReportServices;
        QStringList updated;
        for (int hospital : {54, 102, 103})
            for (const QVariant& row :
                 rowsOf(reports->GetHospitalLastUpdatedInfo(QVariantList{hospital})))
                updated << Record::from(row).value(QStringLiteral("HospitalName")).toString();
        // Compares as whole lists, so each hospital has to give exactly one row with the same name
        // as above.
        QCOMPARE(updated, names);

        SchedulerService* schedule = services()->schedulerServices;
        const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
        // These three sets carry what the first hospital showed into the round of the second.
        QSet<QString> doctors;
        QSet<QString> rooms;
        QSet<QString> patients;
        // 54 has to come first: its patients fill the set that those of 102 are then checked
        // against.
        for (int hospital : {54, 102}) {
            QStringList shown;
            for (const QVariant& row : rowsOf(schedule->GetAllDoctor(hospital)))
                shown << Record::from(row).value(QStringLiteral("Description")).toString();
            QVERIFY(!shown.isEmpty());
            // Checked before this hospital's doctors are added to the set, as they would otherwise
            // be found there at once. The rooms follow the same order.
            for (const QString& doctor : shown)
                QVERIFY2(!doctors.contains(doctor), qPrintable(doctor));
            doctors.unite(QSet<QString>(shown.begin(), shown.end()));
            shown.clear();
            for (const QVariant& row : rowsOf(schedule->GetAllRoom(hospital)))
                shown << Record::from(row).value(QStringLiteral("Description")).toString();
            QVERIFY(!shown.isEmpty());
            for (const QString& room : shown)
                QVERIFY2(!rooms.contains(room), qPrintable(room));
            rooms.unite(QSet<QString>(shown.begin(), shown.end()));
            const QVariantList day =
                rowsOf(schedule->GetAllAppointmentByRange(hospital, today, today));
            // The data has to give both hospitals at least one appointment on the current day,
            // whatever day that is.
            QVERIFY(!day.isEmpty());
            for (const QVariant& value : day) {
                const Record row = Record::from(value);
                QCOMPARE(row.value(QStringLiteral("HospitalId")).toInt(), hospital);
                const QString animal = row.value(QStringLiteral("AnimalId")).toString();
                // "0" marks an appointment without a patient, which may occur at both hospitals.
                // For 54 the check always holds, since a patient may well have two appointments
                // there on one day.
                if (animal != QLatin1String("0"))
                    QVERIFY2(hospital == 54 || !patients.contains(animal), qPrintable(animal));
                if (hospital == 54)
                    patients.insert(animal);
            }
        }
    }

    // The watch list and the recently viewed records are the member's own: their calls name no
    // hospital, so an entry of another hospital would never answer.
    void theMembersOwnListsHaveNoHospitalEntries_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("operation");
        QTest::newRow("watch list") << "services/WatchlistService"
                                    << "LoadWatchlist";
        QTest::newRow("watch statuses") << "services/WatchlistService"
                                        << "GetStatusEnumeration";
        QTest::newRow("watch list, second service") << "services/BSWatchlistService"
                                                    << "LoadWatchlist";
        QTest::newRow("watch statuses, second service") << "services/BSWatchlistService"
                                                        << "GetStatusEnumeration";
        QTest::newRow("recently viewed") << "services/ApplicationLogService"
                                         << "GetLogActivity";
    }
    void theMembersOwnListsHaveNoHospitalEntries() {
        QFETCH(QString, file);
        QFETCH(QString, operation);
        const QJsonObject entry = operationsOf(file).value(operation).toObject();
        // Also catches an operation that is missing or was renamed. Its entry would be empty and
        // would pass the check on "hospitals" below.
        QVERIFY(entry.contains(QLatin1String("result")));
        QVERIFY(!entry.contains(QLatin1String("hospitals")));
    }

    void scheduleAnswersTheDaysAsked() {
        SchedulerService* schedule = services()->schedulerServices;
        const QDate today = QDate::currentDate();
        // Takes offsets from today and gives the distinct dates that came back, so several
        // appointments on one day count once.
        const auto days = [&](int from, int to) {
            QSet<QString> shown;
            for (const QVariant& row : rowsOf(schedule->GetAllAppointmentByRange(
                     54, today.addDays(from).toString(QStringLiteral("MM/dd/yyyy")),
                     today.addDays(to).toString(QStringLiteral("MM/dd/yyyy")))))
                shown.insert(Record::from(row).value(QStringLiteral("Date")).toString());
            return shown;
        };
        const QString day = QStringLiteral("MM/dd/yyyy");
        // Equality works both ways: today has to have an appointment, and no other day may slip
        // in.
        QCOMPARE(days(0, 0), QSet<QString>{today.toString(day)});
        QCOMPARE(days(1, 2),
                 (QSet<QString>{today.addDays(1).toString(day), today.addDays(2).toString(day)}));
        // Both ends belong to the range: offsets 0 to 2 are three dates, so today and the two days
        // after it each need an appointment.
        QCOMPARE(days(0, 2).size(), 3);
    }

    void countsAgreeWithTheirLists() {
        // The counters are read once and held against many lists below. A new counter needs no
        // further call, just its list.
        const Record counters =
            Record::from(resultOf(services()->applicationToolServices->GetDashboardInfoStats(54))
                             .value(QStringLiteral("Result")));
        // Pages count from 1. The loop ends at the PageCount the answer gives; an answer without
        // one reads as 0 and ends after the first page. The limit of 20 keeps a wrong PageCount
        // from running on, and also means that longer lists would be cut there.
        const auto allPages = [](const std::function<AsyncToken*(int)>& call) {
            QVariantList rows;
            for (int index = 1; index <= 20; ++index) {
                const Record answer = resultOf(call(index));
                rows += answer.value(QStringLiteral("Result")).toList();
                if (index >= answer.value(QStringLiteral("PageCount")).toInt())
                    break;
            }
            return rows;
        };
        ReportService* reports = services()->reportService;
        // From five days back up to and including today, so six dates. The failed logins, the
        // confirmed appointments and the pending health logs are listed over this span, and their
        // counters have to mean the same days.
        const QString from =
            QDate::currentDate().addDays(-5).toString(QStringLiteral("MM/dd/yyyy"));
        const QString to = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
        const QVariantList failed = allPages([&](int index) {
            return reports->GetUserAccessedReportingDetail(54, QStringLiteral("Failed"), from, to,
                                                           false, false, page(index));
        });
        QCOMPARE(counters.value(QStringLiteral("LoginFailed")).toInt(), failed.size());
        // Asks for 20 rows a page instead of the default. The total must not depend on the size of
        // the pages.
        const QVariantList locked = allPages([&](int index) {
            return services()->clientService->SearchLockedClientAccessByParam(54, QString(""),
                                                                              page(index, 20));
        });
        QCOMPARE(counters.value(QStringLiteral("LockedUser")).toInt(), locked.size());
        // The unassociated lab results badge counts the unarchived results listed.
        DashboardParamDto query;
        query.HospitalId = 54;
        query.TabName = QStringLiteral("Unassociatedvevadiz");
        // The query travels as a list of one item, and the answer has one row for it, read below
        // as row 0.
        const QVariantList labCount = rowsOf(services()->telumaReportServices->GetDashboardData(
            QVariantList{QVariant::fromValue(query)}));
        const QVariantList unassociated = allPages([&](int index) {
            return services()->vevadiZervices->GetTestByUnassociatedPet(54, 7, false, false,
                                                                        page(index));
        });
        // The rows of all pages are added up, so the badge has to count the whole list and not its
        // first page.
        QCOMPARE(Record::from(labCount.value(0)).value(QStringLiteral("Count")).toInt(),
                 unassociated.size());
        // A patient's group of unassociated results holds at least one test, in both views.
        for (const bool archived : {false, true})
            for (const QVariant& value : allPages([&](int index) {
                     return services()->vevadiZervices->GetTestByUnassociatedPet(
                         54, 7, archived, archived, page(index));
                 })) {
                const Record row = Record::from(value);
                // Rows without a "Test" field are not groups and pass.
                QVERIFY2(!row.contains(QStringLiteral("Test")) ||
                             !row.value(QStringLiteral("Test")).toList().isEmpty(),
                         qPrintable(row.value(QStringLiteral("PetName")).toString() +
                                    QStringLiteral(" has a group without tests")));
            }

        // The other badges count the rows their lists show by default: those not yet reviewed.
        DailyOverviewService* overview = services()->dailyOverviewServices;
        // Pairs a counter's name with the call that lists its rows, so another badge takes one
        // more pair and no new loop. The lambdas hold references to locals of this function, which
        // is fine as long as the table does not outlive it.
        const QList<QPair<QString, std::function<AsyncToken*(int)>>> lists{
            {"InvalidEmailFormatCount",
             [&](int index) {
                 return overview->GetClientWithInvalidEmailFormat(54, false, false, page(index));
             }},
            {"EmailBounceCount",
             [&](int index) { return overview->GetDailyBouncedEmail(page(index), false, false); }},
            {"ActiveWithDeceasedDateCount",
             [&](int index) {
                 return overview->GetActivePatientWithDeacesedDate(page(index), false, false);
             }},
            {"AddressLine2Count",
             [&](int index) {
                 return overview->GetClientWithAddressLine2(page(index), false, false);
             }},
            {"AppointmentConfirmedCount",
             [&](int index) {
                 // This list needs the date span as well; the other calls in the table do without
                 // one.
                 return overview->GetDailyConfirmedAppointment(54, from, to, QVariantList{}, false,
                                                               false, page(index));
             }},
            {"NCOAReportCount",
             [&](int index) {
                 return services()->mailingHalvernsAddress->GetNCOAReport(54, false, false,
                                                                          page(index));
             }},
            {"PostcardOnReviewedCount",
             [&](int index) {
                 return services()->postCardServices->GetEntryPostcard(54, false, false,
                                                                       page(index));
             }},
        };
        for (const auto& [counter, call] : lists)
            QVERIFY2(counters.value(counter).toInt() == allPages(call).size(),
                     qPrintable(counter + QStringLiteral(" is ") +
                                counters.value(counter).toString() + QStringLiteral(", its list ") +
                                QString::number(allPages(call).size())));
        // Counted by status rather than by the size of the list, so a row with another status in
        // the answer does not raise the number.
        int pendingLogs = 0;
        for (const QVariant& row : allPages([&](int index) {
                 return services()->healthLogService->GetHealthLogByRange(
                     54, QStringLiteral("Pending"), false, from, to, page(index));
             }))
            pendingLogs +=
                Record::from(row).value(QStringLiteral("Status")).toString() == "Pending" ? 1 : 0;
        QCOMPARE(counters.value(QStringLiteral("PendingHealthLog")).toInt(), pendingLogs);

        // A postcard batch counts the recipients it lists, reviewed or not.
        PostCardServices* postcards = services()->postCardServices;
        // Looks at the first page of the batches. The recipients of each of them are then read to
        // their last page.
        for (const QVariant& value :
             rowsOf(postcards->GetPostcardRecipientGroups(54, false, false, page(1)))) {
            const Record batch = Record::from(value);
            QVariantList recipients;
            // The switch lists those not yet reviewed, or the reviewed ones.
            for (const bool reviewed : {false, true})
                recipients += allPages([&](int index) {
                    // Both flags follow the switch, so the two rounds ask for the two halves and
                    // their sum is what the batch has to count. With 3 not yet reviewed and 2
                    // reviewed, the batch has to say 5.
                    return postcards->GetPostcardRecipientListByBatch(
                        54, batch.value(QStringLiteral("BatchId")).toString(), reviewed, reviewed,
                        page(index));
                });
            QCOMPARE(batch.value(QStringLiteral("Count")).toInt(), recipients.size());
        }

        // A postcard entry counts the recipients its detail lists.
        for (const bool approved : {false, true})
            for (const QVariant& value : allPages([&](int index) {
                     return postcards->GetEntryPostcard(54, approved, approved, page(index));
                 })) {
                const Record entry = Record::from(value);
                // Entries from both views are held against their detail. The detail has no such
                // switch, so one listing is the whole.
                const QVariantList recipients = allPages([&](int index) {
                    return postcards->GetPostcardDetail(54, entry.value(QStringLiteral("Id")),
                                                        page(index));
                });
                QCOMPARE(entry.value(QStringLiteral("RecipientCount")).toInt(), recipients.size());
            }

        // A mail folder counts the new messages it lists.
        SurveyBackendMessageServices* mail = services()->messageClient;
        // A work list that starts with the top folders. Each folder taken from the front puts its
        // subfolders at the end, so the tree is walked level by level without recursion.
        QVariantList folders = rowsOf(mail->GetMessageFolder(54, 0));
        QVERIFY(!folders.isEmpty());
        // Each folder holds its own messages: a message lists in one folder only.
        QHash<int, QString> folderOf;
        while (!folders.isEmpty()) {
            const Record folder = Record::from(folders.takeFirst());
            folders += folder.value(QStringLiteral("SubFolder")).toList();
            const QString title = folder.value(QStringLiteral("Title")).toString();
            int fresh = 0;
            for (const QVariant& value : allPages([&](int index) {
                     return mail->GetMessagesByFolder(54, 0, folder.value(QStringLiteral("Id")),
                                                      page(index), QString(""), false);
                 })) {
                const Record row = Record::from(value);
                // The comparison adds 1 for a message still flagged "Newly" and 0 otherwise.
                fresh += row.value(QStringLiteral("Flag")).toString() == "Newly";
                const int id = row.value(QStringLiteral("Id")).toInt();
                // The hash spans the whole walk, so this finds a message shared by any two
                // folders, parent and child included. It also finds one that stands on two pages
                // of the same folder, and then both names in the text are the same.
                QVERIFY2(!folderOf.contains(id),
                         qPrintable(QStringLiteral("message %1 lists in %2 and %3")
                                        .arg(id)
                                        .arg(folderOf.value(id), title)));
                // The title is kept just to name the first folder in the message above.
                folderOf.insert(id, title);
            }
            // A folder counts its own messages alone; those of its subfolders are counted when
            // their turn comes.
            QCOMPARE(folder.value(QStringLiteral("NewCount")).toInt(), fresh);
            // The site's counters count the new messages of the inbox, and the new appointment
            // requests of its Appointments folder.
            if (title == QLatin1String("Inbox"))
                QCOMPARE(counters.value(QStringLiteral("NewMessagesCount")).toInt(), fresh);
            if (title == QLatin1String("Appointments"))
                QCOMPARE(counters.value(QStringLiteral("NewRequestCount")).toInt(), fresh);
        }

        // A survey's statuses count its takers; the site's counter counts those completed today.
        SurveyClientServices* surveys = services()->bsSurveyClient;
        // Runs on across the surveys, unlike the tally inside the loop, because the site's counter
        // covers them together.
        int completedToday = 0;
        const QVariantList surveyList = rowsOf(surveys->GetSurveyList(54));
        QVERIFY(surveyList.size() > 2);
        for (const QVariant& listed : surveyList) {
            const int survey = Record::from(listed).value(QStringLiteral("Id")).toInt();
            QHash<QString, int> taken;
            for (const QVariant& value : allPages([&](int index) {
                     return surveys->GetResponseTakerBySurvey(survey, page(index), false, false);
                 })) {
                const Record row = Record::from(value);
                ++taken[row.value(QStringLiteral("TakenStatus")).toString()];
                // The dates are compared as texts, which works because both sides are written
                // MM/dd/yyyy. The variable "to" still holds today from the failed logins above.
                completedToday += row.value(QStringLiteral("TakenStatus")).toString() ==
                                      QLatin1String("Completed") &&
                                  row.value(QStringLiteral("TakenDate")).toString() == to;
            }
            for (const QVariant& value : rowsOf(surveys->GetResponseStatusBySurvey(survey))) {
                const Record status = Record::from(value);
                // A status no taker has reads as 0 from the hash, so a status may be listed with
                // no takers if its Total says 0.
                QCOMPARE(status.value(QStringLiteral("Total")).toInt(),
                         taken.value(status.value(QStringLiteral("Label")).toString()));
            }
        }
        QCOMPARE(counters.value(QStringLiteral("TodaySurveyCompleted")).toInt(), completedToday);

        // A day of the login report counts the logins its day lists.
        const QDate today = QDate::currentDate();
        const QVariantList groups = rowsOf(reports->GetLoginReporting(
            54, QVariant::fromValue(
                    period(ReportDateParamVo::EXACT_MONTH_NO_WEEK, today.year(), today.month()))));
        // The month's report has two groups, and both are checked day by day below.
        QCOMPARE(groups.size(), 2);
        for (const QVariant& value : groups) {
            const Record group = Record::from(value);
            const QVariantList items = group.value(QStringLiteral("Items")).toList();
            // One item per day of the month, days still to come included, so that an item's
            // position tells its day.
            QCOMPARE(items.size(), today.daysInMonth());
            // The first of the month and today stand for the rest. On the first of a month the
            // same day is checked twice, which does no harm.
            for (int day : {1, today.day()}) {
                ReportDateParamVo asked =
                    period(ReportDateParamVo::EXACT_DAY, today.year(), today.month(), day);
                asked.Level = 1;
                // Narrows the detail to the users of this group. Without it the sum below would
                // mix both groups and exceed the group's own total.
                asked.Filter = QVariantList{group.value(QStringLiteral("Group"))};
                PaginationVo paging;
                paging.PageIndex = 1;
                paging.PageSize = 10;
                double logins = 0;
                // The detail is nested: users, and for each of them dates with a count. Two users
                // with counts 2 and 3 on the day add up to 5 logins.
                for (const QVariant& user : rowsOf(reports->GetLoginReportingDetailUser(
                         54, QVariant::fromValue(asked), QVariant::fromValue(paging))))
                    for (const QVariant& entry :
                         Record::from(user).value(QStringLiteral("Dates")).toList())
                        logins +=
                            Record::from(entry).value(QStringLiteral("CountTimes")).toDouble();
                // Day 1 stands at index 0.
                QCOMPARE(Record::from(items.at(day - 1)).value(QStringLiteral("Total")).toDouble(),
                         logins);
            }
        }
    }

    // A message names its sender's own patients, and no other client: staff answer about the
    // pet and the person they read of.
    void aMessageNamesOnlyItsSendersPets() {
        // Every pet name of the sample world; each owner's patients and each hospital's clients.
        QSet<QString> petNames;
        // The key is hospital, space, client, for example "54 101". The lookup for a sender
        // further down has to build it in the same way.
        QHash<QString, QSet<QString>> petsOf;
        QHash<QString, QSet<QString>> clientsAt;
        for (const QString& file : StandinSession::serviceFiles())
            for (const Answer& answer : answersOf(operationsOf(file)))
                eachRow(answer.value, [&](const QJsonObject& row) {
                    if (patientOf(row) <= 0)
                        return;
                    // The row is known to be about a patient here, so a plain "Name" can be taken
                    // for the pet's.
                    QString name = petNameOf(row);
                    if (name.isEmpty())
                        name = text(row.value(QLatin1String("Name")));
                    if (!name.isEmpty())
                        petNames.insert(name);
                });
        const QJsonObject world = worldOf();
        // Ownership comes from the world file, not from the lists, so a list that gives a pet to
        // the wrong client cannot excuse a message that does the same.
        for (const QJsonValue& value : world.value(QLatin1String("patients")).toArray()) {
            const QJsonObject patient = value.toObject();
            petsOf[text(patient.value(QLatin1String("HospitalId"))) + QLatin1Char(' ') +
                   text(patient.value(QLatin1String("ClientId")))]
                .insert(text(patient.value(QLatin1String("Name"))));
        }
        for (const QJsonValue& value : world.value(QLatin1String("clients")).toArray())
            clientsAt[text(value.toObject().value(QLatin1String("HospitalId")))].insert(
                fullNameOf(value.toObject()));
        // Without pet names nothing could be found in the messages, and the test would pass on
        // empty sets.
        QVERIFY(petNames.contains(QStringLiteral("Rex")));
        QVERIFY(!petsOf.isEmpty() && !clientsAt.isEmpty());

        // Splitting at anything but a letter makes "Rex's" into "Rex" and "s", so the name is
        // found with an ending or a comma behind it.
        static const QRegularExpression notALetter(QStringLiteral("[^A-Za-z]+"));
        QStringList problems;
        int checked = 0;
        for (const QString& file : StandinSession::serviceFiles())
            for (const Answer& answer : answersOf(operationsOf(file)))
                eachRow(answer.value, [&](const QJsonObject& row) {
                    // A visitor who is no client yet (id 0) has no patients of the hospital.
                    const qint64 client = idOf(row.value(QLatin1String("ClientId")));
                    // A client id of 0 stays in. Its set of own pets is empty, so any known pet's
                    // name in such a message is reported unless it is also part of the sender's
                    // name.
                    if (!row.contains(QLatin1String("ClientId")) || client < 0)
                        return;
                    QStringList said;
                    // A field that holds something other than a text is left alone. This is how
                    // rows with a nested object under "Message" pass by; the object itself gets
                    // its own visit.
                    for (const char* field : {"Subject", "Message"})
                        if (row.value(QLatin1String(field)).isString())
                            said << row.value(QLatin1String(field)).toString();
                    if (said.isEmpty())
                        return;
                    ++checked;
                    const qint64 hospitalId = idOf(row.value(QLatin1String("HospitalId")));
                    const QString hospital =
                        hospitalId > 0 ? QString::number(hospitalId) : answer.hospital;
                    const QString sender = text(row.value(QLatin1String("Name")));
                    const QSet<QString> own =
                        petsOf.value(hospital + QLatin1Char(' ') + QString::number(client));
                    // The line break keeps the last word of the subject from running into the
                    // first word of the message.
                    const QString shown = DisplayText::of(said.join(QLatin1Char('\n')));
                    const QString where = QStringLiteral("%1: %2, from %3 (%4)")
                                              .arg(file, answer.where, sender)
                                              .arg(client);
                    // A pet and a person can share a first name, so a sender signing with their
                    // own name does not count as naming somebody's pet.
                    const QStringList senderWords = sender.split(QLatin1Char(' '));
                    for (const QString& word : shown.split(notALetter, Qt::SkipEmptyParts))
                        if (petNames.contains(word) && !own.contains(word) &&
                            !senderWords.contains(word))
                            problems << where + QStringLiteral(" names the pet ") + word +
                                            QStringLiteral(", not the sender's");
                    // Clients are searched by full name, as a first name alone would hit by
                    // chance. Just the clients of the message's own hospital are looked for.
                    for (const QString& other : clientsAt.value(hospital))
                        if (other != sender && shown.contains(other))
                            problems << where + QStringLiteral(" names the client ") + other;
                });
        QVERIFY(checked > 0);
        REPORT_PROBLEMS(problems);
    }

    // Each survey answers its own takers: clients of the hospital (or anonymous ones), who took
    // it while it was out, as many completing it as its questions have answers.
    void eachSurveyHasItsOwnTakers() {
        SurveyClientServices* surveys = services()->bsSurveyClient;
        // Each name maps to a set of addresses, because two clients of one name are possible and
        // either address is then right.
        QHash<QString, QSet<QString>> addresses;
        for (const QJsonValue& value : worldOf().value(QLatin1String("clients")).toArray()) {
            const QJsonObject client = value.toObject();
            if (text(client.value(QLatin1String("HospitalId"))) == kRiverside)
                addresses[fullNameOf(client)].insert(text(client.value(QLatin1String("Email"))));
        }
        QVERIFY(!addresses.isEmpty());
        const QDate today = QDate::currentDate();
        QStringList problems;
        // Two different clashes are watched: here a single taker who appears under two surveys,
        // and in the next hash two surveys whose whole lists of takers are the same.
        QHash<int, int> surveyOfTaker;
        QHash<QList<int>, int> surveyOfList;
        int withTakers = 0;
        for (const QVariant& listed : rowsOf(surveys->GetSurveyList(54))) {
            const Record survey = Record::from(listed);
            const int id = survey.value(QStringLiteral("Id")).toInt();
            const QString title = survey.value(QStringLiteral("Title")).toString();
            // Taken once it was published; one never published was tried out since it was made.
            const QString out = survey.value(QStringLiteral("PublishedOn")).toString();
            // An empty PublishedOn falls back to CreatedOn. If neither can be read the date is
            // invalid, and an invalid QDate sorts before the valid ones.
            const QDate since = QLocale::c().toDate(
                out.isEmpty() ? survey.value(QStringLiteral("CreatedOn")).toString() : out,
                QStringLiteral("MM/dd/yyyy"));
            QList<int> takerIds;
            int completed = 0;
            // Pages are read as in countsAgreeWithTheirLists: up to the PageCount, and 20 at most.
            for (int index = 1; index <= 20; ++index) {
                const Record answer =
                    resultOf(surveys->GetResponseTakerBySurvey(id, page(index), false, false));
                for (const QVariant& value : answer.value(QStringLiteral("Result")).toList()) {
                    const Record taker = Record::from(value);
                    const int takerId = taker.value(QStringLiteral("Id")).toInt();
                    const QString name = taker.value(QStringLiteral("TakerName")).toString();
                    const QString where = QStringLiteral("%1 (%2): taker %3 %4")
                                              .arg(title)
                                              .arg(id)
                                              .arg(takerId)
                                              .arg(name);
                    takerIds << takerId;
                    if (surveyOfTaker.contains(takerId) && surveyOfTaker.value(takerId) != id)
                        problems << where + QStringLiteral(" is a taker of survey %1 too")
                                                .arg(surveyOfTaker.value(takerId));
                    surveyOfTaker.insert(takerId, id);
                    // Anonymous takers, in whatever case the name is written, need no address. For
                    // a name the hospital does not know the lookup gives an empty set, so an
                    // unknown name and a wrong address are both reported.
                    if (name.toLower() != QLatin1String("anonymous") &&
                        !addresses.value(name).contains(
                            taker.value(QStringLiteral("TakerEmail")).toString()))
                        problems << where + QStringLiteral(" with %1 is no client of the hospital")
                                                .arg(taker.value(QStringLiteral("TakerEmail"))
                                                         .toString());
                    const QDate taken =
                        QLocale::c().toDate(taker.value(QStringLiteral("TakenDate")).toString(),
                                            QStringLiteral("MM/dd/yyyy"));
                    // Both ends are allowed: a survey published today may have been taken today. A
                    // date that cannot be read is reported as well.
                    if (!taken.isValid() || taken < since || taken > today)
                        problems << where + QStringLiteral(" took it on %1, out since %2")
                                                .arg(taken.toString(Qt::ISODate),
                                                     since.toString(Qt::ISODate));
                    completed += taker.value(QStringLiteral("TakenStatus")).toString() ==
                                 QLatin1String("Completed");
                }
                if (index >= answer.value(QStringLiteral("PageCount")).toInt())
                    break;
            }
            // A survey nobody took has no completed count to hold its answers against, so its
            // questions are skipped too.
            if (takerIds.isEmpty())
                continue;
            ++withTakers;
            // Sorted so that the same takers in another order still give the same key.
            std::sort(takerIds.begin(), takerIds.end());
            if (surveyOfList.contains(takerIds))
                problems << QStringLiteral("%1 (%2) answers the takers of survey %3")
                                .arg(title)
                                .arg(id)
                                .arg(surveyOfList.value(takerIds));
            surveyOfList.insert(takerIds, id);
            // A question is answered at most once by each taker who completed the survey, and
            // one at least by every one of them.
            int mostAnswers = 0;
            const QVariantList questions = rowsOf(surveys->GetQuestionListBySurvey(id));
            for (const QVariant& question : questions) {
                int answers = 0;
                // One page of 100 is enough as long as a question has no more than 100 different
                // answers; each row carries the total for one of them.
                for (const QVariant& row : rowsOf(surveys->GetResponseByQuestion(
                         54, Record::from(question).value(QStringLiteral("Id")), page(1, 100))))
                    answers += Record::from(row).value(QStringLiteral("Total")).toInt();
                // With 5 who completed the survey, a question with 6 answers is wrong, while one
                // with 4 is fine because a question may be skipped.
                if (answers > completed)
                    problems << QStringLiteral("%1 (%2): \"%3\" has %4 answers from %5 takers")
                                    .arg(title)
                                    .arg(id)
                                    .arg(Record::from(question).value("Title").toString())
                                    .arg(answers)
                                    .arg(completed);
                mostAnswers = std::max(mostAnswers, answers);
            }
            // Together with the limit above this pins the highest number: with 5 completed,
            // answers of 4, 5 and 3 pass, and 4, 4 and 3 do not. A survey without questions is
            // left out.
            if (!questions.isEmpty() && mostAnswers != completed)
                problems << QStringLiteral("%1 (%2): %3 completed it, its questions have at most "
                                           "%4 answers")
                                .arg(title)
                                .arg(id)
                                .arg(completed)
                                .arg(mostAnswers);
        }
        // The check for shared takers means little unless several surveys have some, so at least
        // three must.
        QVERIFY(withTakers > 2);
        REPORT_PROBLEMS(problems);
    }

    void aTaskOfASeriesNamesASeriesThatIsThere() {
        // The task lists put a midnight copy before every series row that names a series:
        // only an occurrence names one, and that series is a task of the data.
        QSet<qint64> series;
        // The rows are kept and judged after all files are read, because an occurrence may come
        // before its series or stand in another file.
        QList<QPair<QString, QJsonObject>> members;
        for (const QString& file : StandinSession::serviceFiles())
            for (const Answer& answer : answersOf(operationsOf(file)))
                eachRow(answer.value, [&](const QJsonObject& row) {
                    if (!row.contains(QLatin1String("TaskId")) ||
                        !row.contains(QLatin1String("RecurringId")))
                        return;
                    // The row of a series adds its own TaskId. An occurrence that carries
                    // RecurringId 7 therefore needs a row with TaskId 7 and IsRecurring set.
                    if (row.value(QLatin1String("IsRecurring")).toBool())
                        series.insert(idOf(row.value(QLatin1String("TaskId"))));
                    if (idOf(row.value(QLatin1String("RecurringId"))) > 0)
                        members.append({file + QStringLiteral(": ") + answer.where, row});
                });
        QVERIFY(!series.isEmpty());
        QStringList problems;
        for (const auto& [where, row] : members) {
            const qint64 task = idOf(row.value(QLatin1String("TaskId")));
            const qint64 of = idOf(row.value(QLatin1String("RecurringId")));
            // A row cannot be both. A series that names a series is reported by itself, whether or
            // not the one it names is there.
            if (row.value(QLatin1String("IsRecurring")).toBool())
                problems
                    << QStringLiteral("%1: series %2 names series %3").arg(where).arg(task).arg(of);
            else if (!series.contains(of))
                problems << QStringLiteral("%1: task %2 of the unknown series %3")
                                .arg(where)
                                .arg(task)
                                .arg(of);
        }
        REPORT_PROBLEMS(problems);
    }

    void reviewTotalsAgreeWithTheRatings() {
        HalvernsHospitalReview* reviews = services()->halvernsReviews;
        QHash<QString, Record> totals;
        // Keyed by SourceEngine, which has to be spelled like the CodeName of the review sources
        // below, since that is how the two lists are joined.
        for (const QVariant& row : rowsOf(reviews->GetObjectReviews(0, 54)))
            totals.insert(Record::from(row).value(QStringLiteral("SourceEngine")).toString(),
                          Record::from(row));
        for (const QVariant& value : rowsOf(reviews->GetVetReviewSources(54))) {
            const Record site = Record::from(value);
            const QString code = site.value(QStringLiteral("CodeName")).toString();
            int count = 0;
            double stars = 0;
            for (const QVariant& rating : rowsOf(reviews->GetRatingReviews(
                     54, false, false, site.value(QStringLiteral("SourceId")), true, true))) {
                const double star = Record::from(rating).value(QStringLiteral("Rating")).toDouble();
                const int times = Record::from(rating).value(QStringLiteral("TotalCount")).toInt();
                // Whole stars from 1 to 5, as a review site gives them.
                QVERIFY2(star >= 1 && star <= 5 && star == std::floor(star), qPrintable(code));
                count += times;
                // Each row stands for several reviews with the same stars, so it is weighted by
                // its count. Three reviews of 5 and one of 4 make 19 stars from 4 reviews.
                stars += star * times;
            }
            const Record total = totals.value(code);
            // A source that has no row in the totals gives an empty record and reads as 0, so it
            // agrees as long as it has no ratings either.
            QCOMPARE(total.value(QStringLiteral("TotalReview"), 0).toInt(), count);
            // Without reviews there is no average, and the division would be by zero. Otherwise
            // the mean is rounded to one decimal: 19 / 4 is 4.75, which becomes 4.8.
            if (count > 0)
                QCOMPARE(std::round(stars / count * 10) / 10,
                         total.value(QStringLiteral("AverageReview")).toDouble());
        }
    }

    void reportPeriodsHaveTheirRealDays_data() {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("week");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("logins of a past year")
            << "logins"
            << "ExactYear" << 2018 << 1 << 1 << QStringList{"Jan 2018", "Feb 2018"} << 12;
        // This row and the next differ in the year alone: February has 28 days in 2026 and 29 in
        // 2024, so a fixed number of days fails one of them.
        QTest::newRow("logins of February") << "logins"
                                            << "ExactMonthNoWeek" << 2026 << 2 << 1
                                            << QStringList{"02/01/2026", "02/02/2026"} << 28;
        QTest::newRow("logins of a leap February") << "logins"
                                                   << "ExactMonthNoWeek" << 2024 << 2 << 1
                                                   << QStringList{"02/01/2024", "02/02/2024"} << 29;
        // The 31 days of March need a fifth week for the three days after the 28th.
        QTest::newRow("new clients of March")
            << "clients"
            << "ExactMonth" << 2026 << 3 << 1 << QStringList{"Week-1", "Week-2"} << 5;
        // Week 2 starts on the 8th, the day after the first seven, and runs through the 14th.
        QTest::newRow("new clients of a week of March")
            << "clients"
            << "ExactWeek" << 2026 << 3 << 2 << QStringList{"03/08/2026", "03/09/2026"} << 7;
        QTest::newRow("reminders of a coming year")
            << "reminders"
            << "ExactYear" << 2027 << 1 << 1 << QStringList{"Jan 2027", "Feb 2027"} << 12;
        QTest::newRow("reminders of January") << "reminders"
                                              << "ExactMonthNoWeek" << 2026 << 1 << 1
                                              << QStringList{"01/01/2026", "01/02/2026"} << 31;
        QTest::newRow("reviews of 2018")
            << "reviews"
            << "ExactYear" << 2018 << 1 << 1 << QStringList{"Jan 2018", "Feb 2018"} << 12;
        // This report labels its days with the bare number, where the logins and reminders write
        // the full date.
        QTest::newRow("reviews of April")
            << "reviews"
            << "ExactMonthNoWeek" << 2018 << 4 << 1 << QStringList{"1", "2"} << 30;
    }
    void reportPeriodsHaveTheirRealDays() {
        QFETCH(QString, report);
        QFETCH(QString, option);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, week);
        QFETCH(QStringList, first);
        QFETCH(int, count);
        // The day stays at 1, as none of the options in the data asks for a single day.
        const QVariant asked = QVariant::fromValue(period(option, year, month, 1, week));
        QVariantList rows;
        // Logins and reminders come in groups, and the labels are read from the Items of the first
        // one. The other two reports give their periods directly as rows.
        if (report == QLatin1String("logins"))
            rows = Record::from(
                       rowsOf(services()->reportService->GetLoginReporting(54, asked)).value(0))
                       .value(QStringLiteral("Items"))
                       .toList();
        else if (report == QLatin1String("reminders"))
            rows =
                Record::from(
                    rowsOf(services()->reportService->GetReminderReportingStackedDetail(54, asked))
                        .value(0))
                    .value(QStringLiteral("Items"))
                    .toList();
        else if (report == QLatin1String("clients"))
            rows = rowsOf(services()->reportService->GetClientNewRegistrationStats(54, asked));
        else
            rows = rowsOf(services()->halvernsReviews->GetReviewReportingStackedDetail(54, asked));
        const QStringList labels = labelsOf(rows);
        // A report that gave no rows, or no first group, ends up with no labels and fails here.
        QCOMPARE(labels.size(), count);
        // The first two labels fix both the start of the period and the step from one label to the
        // next.
        QCOMPARE(labels.mid(0, 2), first);
    }

    void timesOfThePastHavePassed_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("field");
        QTest::newRow("recently viewed") << "services/ApplicationLogService"
                                         << "GetLogActivity"
                                         << "DateAdded";
        QTest::newRow("failed logins") << "services/ReportService"
                                       << "GetUserAccessedReportingDetail"
                                       << "AccessedDate";
        QTest::newRow("client mail") << "world"
                                     << "messages"
                                     << "SentDateGMT";
        QTest::newRow("review sync") << "services/HalvernsHospitalReview"
                                     << "GetSynchLogData"
                                     << "LastSynch";
        QTest::newRow("radiology study") << "services/VevadizService"
                                         << "GetRecentRadiologyExamByDate"
                                         << "StudyDate";
        QTest::newRow("health log") << "services/HalvernsScheduleService"
                                    << "GetHealthLogByRange"
                                    << "LogDate";
    }
    void timesOfThePastHavePassed() {
        QFETCH(QString, file);
        QFETCH(QString, operation);
        QFETCH(QString, field);
        // Gives both sources the shape of an "operations" object, so that answersOf can flatten
        // either. The world's list is wrapped as the plain "result" of an operation named after
        // its kind.
        QJsonObject only;
        // The world's records of a kind, or an operation's answers.
        if (file == QLatin1String("world"))
            only.insert(operation,
                        QJsonObject{{QStringLiteral("result"),
                                     session->server().data(file).toObject().value(operation)}});
        else
            only.insert(operation, operationsOf(file).value(operation));
        // Read once, so that the rows are all held against the same moment.
        const QDateTime now = QDateTime::currentDateTime();
        int checked = 0;
        QStringList later;
        for (const Answer& answer : answersOf(only))
            eachRow(answer.value, [&](const QJsonObject& row) {
                if (!row.contains(field))
                    return;
                const QDateTime moment = momentOf(row.value(field));
                // A field left empty, or in a form momentOf does not know, is not counted as
                // checked.
                if (!moment.isValid())
                    return;
                ++checked;
                // A minute's leeway for data whose times are set from the current time: a moment
                // 30 seconds ahead passes, one two minutes ahead is listed.
                if (moment > now.addSecs(60))
                    later << answer.where + QStringLiteral(": ") + moment.toString(Qt::ISODate);
            });
        // A renamed operation or field leaves nothing to check, and this makes it show as a
        // failure.
        QVERIFY(checked > 0);
        REPORT_PROBLEMS(later);
    }
};

QTEST_MAIN(SampleDataTest)
#include "tst_SampleData.moc"
