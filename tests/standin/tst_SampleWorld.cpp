// CTest cases: everyServiceShowsTheWorldsFacts eachScheduleDayIsTheWorldsAppointments
// eachConfirmationRowIsAWorldAppointment activitiesAreOfLivingPatients whiteboardPagesRunDayByDay
// theSecondAddressLinesAreTheRecords aPatientsLabOrdersAreEachOfOneLab eachVisitIsItsOwn
// reviewTotalsAreTheSumsOfTheirParts aClientsPhonesAreTheNumbersOfTheRecord
// aConfirmedChangeShowsEverywhere mailFoldersHoldTheirHospitalsMail
// eachTaskDayIsTheWorldsTasksOfThatDay aRecordOfAnotherHospitalIsNotShown
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>
#include <functional>

#include "../platform/soap/AwaitToken.h"
#include "StandinSessionTest.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/application/ApplicationToolService.h"
#include "bussiness/contact/BSVeDuzovArticleService.h"
#include "bussiness/contact/ClientService.h"
#include "bussiness/contact/DIDodeduzaClientService.h"
#include "bussiness/contact/DIDodeduzaPetService.h"
#include "bussiness/contact/PetService.h"
#include "bussiness/contact/SearchServices.h"
#include "bussiness/contact/VeDuzovArticleService.h"
#include "bussiness/contact/WatchlistService.h"
#include "bussiness/halverns/DailyOverviewService.h"
#include "bussiness/halverns/HalvernClientService.h"
#include "bussiness/halverns/NotificationService.h"
#include "bussiness/halverns/SurveyBackendMessageServices.h"
#include "bussiness/review/HalvernsHospitalReview.h"
#include "bussiness/schedule/BSAppointmentService.h"
#include "bussiness/schedule/BSClientTaskService.h"
#include "bussiness/schedule/SchedulerService.h"
#include "bussiness/schedule/TaskService.h"
#include "bussiness/transaction/TransactionService.h"
#include "bussiness/treatment/FollowService.h"
#include "bussiness/treatment/TreatmentService.h"
#include "bussiness/treatment/VevadizService.h"
#include "gateway/StandinJson.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "services/SampleRecurrence.h"
#include "vo/PaginationParam.h"
#include "vo/halverns/KindpostParamVo.h"
#include "vo/halverns/PaginationVo.h"
#include "vo/halverns/ReportDateParamVo.h"
#include "vo/schedule/AddTaskNewVo.h"

namespace {
// The world as the stand-in ships it.
QJsonObject world() {
    // The world is parsed anew at each call, so a test reads it once and passes it down to
    // recordOf() and fact(). Text that does not parse to an object gives an empty one, and the
    // tests that guard against empty input then fail instead of passing with nothing checked.
    return standinJsonParse(StandinSession::fileText(QStringLiteral("world"))).toObject();
}

// A linear search through the array stored under `kind`, where the first record with the id wins.
// An unknown kind reads as an empty array, so it ends the same way as an unknown id.
QJsonObject recordOf(const QJsonObject& world, const QString& kind, qint64 id) {
    for (const QJsonValue& item : world.value(kind).toArray())
        if (standinJsonToVariant(item.toObject().value(QLatin1String("Id"))).toLongLong() == id)
            return item.toObject();
    // The empty object is the sign of "no such record". Callers test it with isEmpty(), and fact()
    // can step through it without a special case.
    return {};
}

// A value as text for comparing: dates by their moment, numbers by value.
QString comparable(const QVariant& value) {
    // Both sides are brought to UTC and written to the second, so a row that gives 10:00 at two
    // hours east of UTC equals a fact that gives 08:00 UTC. Comparing the local texts would make
    // the result depend on the zone each side was written in.
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toUTC().toString(Qt::ISODate);
    // The three number types share one text because an answer and the parsed world may carry the
    // same value in different types. An int 7, a long long 7 and a double 7.0 all become "7", and
    // 4.50 becomes "4.5". A string "7" falls through to toString() and matches as well.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
        value.typeId() == QMetaType::LongLong)
        return QString::number(value.toDouble());
    // The literals matter beyond this function: tests compare fact(..., "IsDeceased") with the
    // text "true".
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // A list by its items, a record by its fields: a patient's statuses.
    if (value.typeId() == QMetaType::QVariantList) {
        // The order of the items is kept, so the same items in another order count as a
        // difference. An empty list gives "[]", which is not the same as a missing value.
        QStringList items;
        for (const QVariant& item : value.toList())
            items << comparable(item);
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    // A record is written as its sorted fields, so the order in which fields arrive does not
    // matter. One status with a single field becomes "{StatusName=Critical}", and a list of two
    // becomes "[{StatusName=Critical}, {StatusName=Boarding}]", the text confirmedChanges()
    // expects.
    if (Record::isRecord(value)) {
        const Record record = Record::from(value);
        QStringList fields = record.keys();
        fields.sort();
        // Each key is turned into "key=value" in place. The right-hand side is evaluated before
        // the append, so record.value() is still asked with the bare key.
        for (QString& field : fields)
            field += QLatin1Char('=') + comparable(record.value(field));
        return QLatin1Char('{') + fields.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    // An invalid variant gives the empty text, just as an empty string does, so a value that is
    // not set and a blank one compare as equal.
    return value.toString();
}

// Each field of a row that differs from the fact it shows, named for `about`; with
// `presentOnly`, fields the row leaves out are not asked.
QStringList differences(const QString& about, const Record& row,
                        const QMap<QString, QString>& shows, bool presentOnly = false) {
    // Only the row's side goes through comparable() here. The values in `shows` must already be in
    // that form, which those taken from fact() are. The result is a list, empty when the row
    // agrees, so callers append it straight to their problems.
    QStringList found;
    for (auto it = shows.begin(); it != shows.end(); ++it)
        if ((!presentOnly || row.contains(it.key())) &&
            comparable(row.value(it.key())) != it.value())
            found << about + QStringLiteral(": %1 is \"%2\", the world's \"%3\"")
                                 .arg(it.key(), comparable(row.value(it.key())), it.value());
    return found;
}

// A world fact: a field ("Area"), through the record's references ("Client.Phone"), or a text
// of fields ("{FirstName} {LastName}"), empty when one of its fields is.
QString fact(const QJsonObject& world, const QJsonObject& record, const QString& what) {
    // A text with braces is a template. Each braced part is resolved by calling this function
    // again, so "{Client.FirstName} {Client.LastName}" looks up two dotted paths and joins them
    // with the space between.
    if (what.contains(QLatin1Char('{'))) {
        // captured(1) is the path inside the braces and captured(0) the same with its braces,
        // which is the piece to be replaced. The pattern is static so that it is compiled once,
        // not at each fact.
        static const QRegularExpression field(QStringLiteral("\\{([^}]*)\\}"));
        QString text = what;
        // The matches come from `what` while the replacing is done in `text`, so a longer or
        // shorter value cannot shift the places still to be found. One empty field empties the
        // whole text: with no WorkPhone, "{Area}-{WorkPhone}" gives "" and not an area code with a
        // dangling dash.
        for (const QRegularExpressionMatch& match : field.globalMatch(what)) {
            const QString value = fact(world, record, match.captured(1));
            if (value.isEmpty())
                return {};
            text.replace(match.captured(0), value);
        }
        return text;
    }
    // Each step but the last follows a reference: the step "Client" reads the field "ClientId" and
    // looks it up in the kind "clients". For "Patient.Client.Area" the loop goes from the record
    // to its patient, then to that patient's client, and the last line reads Area there. A plain
    // field such as "Area" skips the loop. A kind can be reached this way only if its name is the
    // lower-cased step plus "s".
    QJsonObject at = record;
    const QStringList steps = what.split(QLatin1Char('.'));
    for (qsizetype i = 0; i + 1 < steps.size(); ++i)
        at = recordOf(
            world, steps.at(i).toLower() + QLatin1Char('s'),
            standinJsonToVariant(at.value(steps.at(i) + QStringLiteral("Id"))).toLongLong());
    // The fact leaves in the same normal form as the row values, so callers compare the two as
    // plain text.
    return comparable(standinJsonToVariant(at.value(steps.last())));
}

using Call = std::function<AsyncToken*(ServiceLocator*, int hospital, const QJsonObject& asked)>;
using Rows = std::function<QVariantList(const Record& answer)>;

// One service that shows the records of a kind: how the app asks it about one record, where
// its rows are, which record each row is about, and what the row shows of it.
struct Shown {
    // The name doubles as the tag of the data row that rowPerEntry() creates, so it is what a test
    // report shows for this entry.
    QString name;
    QString asked; // the kind of the record the call asks about
    // The call receives the whole asked record and not just its id, because the searches are made
    // with the record's names.
    Call call;
    // Answers differ in where they hold their rows, so each entry brings a function that turns its
    // answer into a flat list. The checks after that are the same for each service.
    Rows rows;
    QString rowKind;   // the kind of record a row shows
    QString rowId;     // the row field naming it ("" : the asked record itself)
    QString belongsBy; // the row kind's field naming the asked record: every such record is listed
    // The right-hand side is written in the language of fact(): a field, a dotted path or a text
    // with braces. It is resolved from the record the row is about, which need not be the asked
    // one.
    QMap<QString, QString> shows; // row field -> world fact
    // Left empty for answers whose count is not checked. Otherwise the field must equal the number
    // of rows in that very answer, so the request has to bring the full list at once.
    QString countField;           // an answer field that counts the rows
    // Read only together with `belongsBy`: true asks for exactly the belonging records, false for
    // at least those. Most entries rely on this default and leave the value out of their
    // initializer.
    bool onlyThose = true;        // no other rows than those belonging (a search lists more)
};

// Wraps a single record in a list of one, so that records and lists go through the same loop. A
// null result gives no rows, not one empty row.
Rows resultRecord() {
    return [](const Record& answer) {
        const QVariant result = answer.value(QStringLiteral("Result"));
        return result.isNull() ? QVariantList() : QVariantList{result};
    };
}

// A missing "Result", or one that is not a list, reads as an empty list through toList().
Rows resultList() {
    return [](const Record& answer) { return answer.value(QStringLiteral("Result")).toList(); };
}

// The rows of one group of the combined search.
Rows searchGroup(const QString& handler) {
    // The first group whose "ServiceHandler" ends with `handler` supplies the rows. The callers
    // pass the text with its leading dot, as in ".PetService", so a longer name that merely ends
    // in "PetService" does not match. The handler is captured by value because the function is
    // kept in the table after this call has returned.
    return [handler](const Record& answer) {
        for (const QVariant& group : answer.value(QStringLiteral("Result")).toList())
            if (Record::from(group)
                    .value(QStringLiteral("ServiceHandler"))
                    .toString()
                    .endsWith(handler))
                return Record::from(group).value(QStringLiteral("Result")).toList();
        // No matching group means no rows. For an entry with `belongsBy`, the comparison of the
        // sets then reports the records that should have been found.
        return QVariantList();
    };
}

// A record without an "Id", such as the empty object from recordOf(), gives 0.
qint64 idOf(const QJsonObject& record) {
    return standinJsonToVariant(record.value(QLatin1String("Id"))).toLongLong();
}

// A QSet has no fixed order, so the ids are sorted to make a failure message read the same on each
// run and easy to compare side by side.
QString sortedIds(const QSet<qint64>& ids) {
    QList<qint64> sorted(ids.begin(), ids.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList texts;
    for (const qint64 id : sorted)
        texts << QString::number(id);
    return texts.join(QStringLiteral(", "));
}

// The left names are the fields of an answer, the right ones those of the world. Both client
// detail services are held to this one table, so a field that one of them fills differently shows
// up as a difference.
const QMap<QString, QString> kClientRecord{
    {"ClientId", "Id"},          {"ClientFirst", "FirstName"}, {"ClientLast", "LastName"},
    {"ClientTitle", "Title"},    {"ClientAddress", "Address"}, {"ClientCity", "City"},
    {"ClientState", "State"},    {"ClientZip", "Zip"},         {"ClientArea", "Area"},
    {"ClientPhone", "Phone"},    {"ClientCell", "Cell"},       {"ClientEmail", "Email"},
    {"HospitalId", "HospitalId"}};
// OwnerName is not a field of the patient. It is put together from the client that the patient's
// ClientId names, so a patient record with an outdated owner name is caught too.
const QMap<QString, QString> kPetRecord{
    {"AnimalId", "Id"},           {"Name", "Name"},
    {"OwnerId", "ClientId"},      {"Species", "Species"},
    {"Breed", "Breed"},           {"Age", "Age"},
    {"Weight", "Weight"},         {"Color", "Color"},
    {"IsDeceased", "IsDeceased"}, {"IsActive", "IsActive"},
    {"HospitalId", "HospitalId"}, {"OwnerName", "{Client.FirstName} {Client.LastName}"}};
// The shape of a patient in a list. It is checked for the owner's area code and phone, which are
// read from the client record, but not for breed, species, age or color as the full record is.
const QMap<QString, QString> kPetRow{
    {"AnimalId", "Id"},           {"Name", "Name"},
    {"OwnerId", "ClientId"},      {"Weight", "Weight"},
    {"IsDeceased", "IsDeceased"}, {"IsActive", "IsActive"},
    {"HospitalId", "HospitalId"}, {"OwnerName", "{Client.FirstName} {Client.LastName}"},
    {"OwnerArea", "Client.Area"}, {"OwnerPhone", "Client.Phone"}};

// The paths take two steps here, from the entry to its patient and from there to the client.
// Status is compared as a whole through comparable(), so the order of the statuses counts as well.
const QMap<QString, QString> kWatchlistRow{
    {"WatchlistId", "Id"},
    {"HospitalId", "HospitalId"},
    {"AnimalId", "PatientId"},
    {"Name", "Patient.Name"},
    {"OwnerId", "Patient.ClientId"},
    {"OwnerName", "{Patient.Client.FirstName} {Patient.Client.LastName}"},
    {"OwnerArea", "Patient.Client.Area"},
    {"OwnerPhone", "Patient.Client.Phone"},
    {"Status", "Status"}};

// The watchlist entry a patient record carries, as a row.
Rows watchlistOfRecord() {
    return [](const Record& answer) {
        // The entry sits inside the patient record and not in a list of its own. If the field
        // holds no record, the patient is taken to be on no watchlist, and the answer yields no
        // rows.
        const QVariant entry =
            Record::from(answer.value(QStringLiteral("Result"))).value("WatchlistStatus");
        return Record::isRecord(entry) ? QVariantList{entry} : QVariantList();
    };
}

// The id is passed on in the type the JSON conversion gives it, since the service calls take it as
// a variant.
QVariant askedId(const QJsonObject& asked) {
    return standinJsonToVariant(asked.value(QLatin1String("Id")));
}

// The watchlist entry a patient record shows: the world's entry of that patient, if any.
Shown watchlistEntryOf(const QString& name, const Call& record) {
    // The call asks about a patient but the row is a watchlist entry, tied back by PatientId. With
    // `onlyThose` left at true the check works both ways: a patient with an entry in the world
    // must show it, and a patient without one must show none.
    return {name,        "patients",    record,      watchlistOfRecord(),
            "watchlist", "WatchlistId", "PatientId", {{"WatchlistId", "Id"}, {"Status", "Status"}},
            ""};
}

// Every service that shows a client or a patient, by the ids the app sends.
QList<Shown> shownEverywhere() {
    // Lists are asked for with page 1 alone. The checks compare the counts and the full set of
    // records with that one answer, so it has to hold the whole list; a world that outgrows it
    // needs a larger request here.
    const QVariant page = QVariant::fromValue(PaginationParam{1, 100});
    // The entries are positional, in the order of the members of Shown: name, asked kind, call,
    // rows, row kind, row id field, belonging field, shown fields, count field and, where given,
    // `onlyThose`. The table is built once for the data rows and again in the test, which picks
    // its entry by index, so the order must not vary between calls.
    return {
        {"client record", "clients",
         [](ServiceLocator* s, int h, const QJsonObject& a) {
             // With an empty row id field the single row is checked against the client that was
             // asked for, so an answer about someone else fails on its ClientId.
             return s->clientInfoServices->GetClientDetail(h, "demo", askedId(a));
         },
         resultRecord(), "clients", "", "", kClientRecord, ""},
        {"lab client record", "clients",
         [](ServiceLocator* s, int h, const QJsonObject& a) {
             // This service takes the id first and the hospital second, the reverse of the order
             // in clientInfoServices.
             return s->pmClientService->GetClientDetail(askedId(a), h);
         },
         resultRecord(), "clients", "", "", kClientRecord, ""},
        {"client's patients on the record",
         "clients",
         [](ServiceLocator* s, int h, const QJsonObject& a) {
             // The same request as for the client record, listed again because another part of the
             // answer is examined: the patients nested in it.
             return s->clientInfoServices->GetClientDetail(h, "demo", askedId(a));
         },
         [](const Record& answer) {
             // Only the name is compared for these nested rows, but their ids must be exactly
             // those of the world's patients with this ClientId.
             return Record::from(answer.value(QStringLiteral("Result")))
                 .value(QStringLiteral("Pets"))
                 .toList();
         },
         "patients",
         "AnimalId",
         "ClientId",
         {{"Name", "Name"}},
         ""},
        {"family members", "clients",
         [page](ServiceLocator* s, int h, const QJsonObject& a) {
             // `page` is captured by copy because the lambda outlives this function inside the
             // returned table.
             return s->petInfoServices->GetPetsByOwnerId(h, "demo", askedId(a), page);
         },
         resultList(), "patients", "AnimalId", "ClientId", kPetRow, "RecordCount"},
        {"lab family members", "clients",
         [](ServiceLocator* s, int h, const QJsonObject& a) {
             // The other gateway gives the same rows without paging, so no count field is named,
             // while the rows are held to the same table as the paged list.
             return s->diDodeduzaPetInfo->GetPetsByOwnerId(askedId(a), h);
         },
         resultList(), "patients", "AnimalId", "ClientId", kPetRow, ""},
        {"family member names",
         "clients",
         [](ServiceLocator* s, int h, const QJsonObject& a) {
             // This list is checked for three fields only, yet for the full set of the client's
             // patients.
             return s->petInfoServices->GetPetNamesByOwnerId(h, "demo", askedId(a), "");
         },
         resultList(),
         "patients",
         "AnimalId",
         "ClientId",
         {{"AnimalId", "Id"}, {"Name", "Name"}, {"OwnerId", "ClientId"}},
         ""},
        {"client phone info",
         "clients",
         [](ServiceLocator* s, int, const QJsonObject& a) {
             // The call names no hospital, just the client. Its answer uses field names of its
             // own, AreaCode and CellPhone, which the table maps to the same Area and Cell as
             // elsewhere.
             return s->clientService->GetClientInfoByID(askedId(a));
         },
         resultRecord(),
         "clients",
         "",
         "",
         {{"AreaCode", "Area"}, {"Phone", "Phone"}, {"CellPhone", "Cell"}},
         ""},
        {"search by client name",
         "clients",
         [](ServiceLocator* s, int h, const QJsonObject& a) {
             // Clients may share a last name, so rows other than the asked client are legitimate.
             // Hence no belonging field is given: each row is checked against the client its own
             // ClientId names, and must still be of the hospital asked.
             return s->veDuzovSearchService->DoOptionalSearch(
                 h, "demo", "", standinJsonToVariant(a.value("LastName")).toString(), 0);
         },
         searchGroup(".ClientService"),
         "clients",
         "ClientId",
         "",
         {{"ClientId", "Id"},
          {"Name", "{FirstName} {LastName}"},
          {"ClientArea", "Area"},
          {"ClientPhone", "Phone"},
          {"ClientCell", "Cell"},
          {"ClientEmail", "Email"},
          {"HospitalId", "HospitalId"}},
         ""},
        {"search by owner name", "clients",
         [](ServiceLocator* s, int h, const QJsonObject& a) {
             // The search text is the owner's first and last name with a space between, and the
             // rows are patients. Since a search can match further patients, `onlyThose` is false:
             // those of the asked client must be among the rows, and others are accepted if their
             // facts and hospital are right.
             return s->veDuzovSearchService->DoOptionalSearch(
                 h, "demo", "",
                 standinJsonToVariant(a.value("FirstName")).toString() + QLatin1Char(' ') +
                     standinJsonToVariant(a.value("LastName")).toString(),
                 0);
         },
         searchGroup(".PetService"), "patients", "AnimalId", "ClientId", kPetRow, "", false},
        {"patient record", "patients",
         [](ServiceLocator* s, int h, const QJsonObject& a) {
             // The patient record is compared with the longer table, which includes species,
             // breed, age and color.
             return s->petInfoServices->GetPetById(h, "demo", askedId(a));
         },
         resultRecord(), "patients", "", "", kPetRecord, ""},
        {"lab patient record", "patients",
         [](ServiceLocator* s, int h, const QJsonObject& a) {
             // Again the id comes before the hospital, unlike in petInfoServices just above.
             return s->diDodeduzaPetInfo->GetPetById(askedId(a), h);
         },
         resultRecord(), "patients", "", "", kPetRecord, ""},
        {"lab patient detail", "patients",
         [](ServiceLocator* s, int, const QJsonObject& a) {
             // The detail call is given the id alone, yet has to show the same facts as the two
             // calls that also name the hospital.
             return s->diDodeduzaPetInfo->GetPetDetail(askedId(a));
         },
         resultRecord(), "patients", "", "", kPetRecord, ""},
        {"watchlist", "watchlist",
         [page](ServiceLocator* s, int, const QJsonObject&) {
             // The list is not asked for one record, so the record's part is just to supply the
             // hospital that the test switches to. The call is thus repeated once for each
             // watchlist entry of the world, and each row must belong to the hospital of that
             // turn.
             return s->watchlistServices->LoadWatchlist("demo", page);
         },
         resultList(), "watchlist", "WatchlistId", "", kWatchlistRow, "RecordCount", false},
        {"client education",
         "clients",
         [page](ServiceLocator* s, int h, const QJsonObject& a) {
             // A row is an association of an article with a client and a patient, not the article
             // itself. AssociatedId finds it in the world, and the client's and the patient's
             // names are then read through its references.
             return s->veduzovArticleServices->GetAssociatedArticle(h, askedId(a), page);
         },
         resultList(),
         "articleAssociations",
         "AssociatedId",
         "ClientId",
         {{"ClientId", "ClientId"},
          {"ClientName", "{Client.FirstName} {Client.LastName}"},
          {"AnimalName", "Patient.Name"},
          {"ArticleName", "ArticleName"},
          {"Link", "Link"}},
         "RecordCount"},
        watchlistEntryOf("watchlist status on the patient record",
                         [](ServiceLocator* s, int h, const QJsonObject& a) {
                             // Read from the same answer as the "patient record" entry, but judged
                             // against the watchlist and not against the patient.
                             return s->petInfoServices->GetPetById(h, "demo", askedId(a));
                         }),
        watchlistEntryOf("watchlist status on the lab patient record",
                         [](ServiceLocator* s, int h, const QJsonObject& a) {
                             // The lab gateway must carry the same entry, so that a status cannot
                             // show on one patient record and be absent on the other.
                             return s->diDodeduzaPetInfo->GetPetById(askedId(a), h);
                         }),
    };
}

// An appointment's day and time as the lists show them.
QString dayText(const QJsonObject& appointment) {
    // The world stores a day as an offset from the current date of standinNow(), so the sample
    // data never ages: 1 is tomorrow and -1 yesterday. The C locale keeps the text independent of
    // the machine's language.
    return QLocale::c().toString(
        standinNow().date().addDays(
            standinJsonToVariant(appointment.value(QLatin1String("Day"))).toInt()),
        QStringLiteral("MM/dd/yyyy"));
}

// The world holds times as 24-hour text, while the lists show 12-hour text: "14:30" becomes "02:30
// PM". The C locale fixes the AM and PM marks.
QString timeText(const QJsonObject& appointment) {
    return QLocale::c().toString(
        QTime::fromString(appointment.value(QLatin1String("Time")).toString(), "HH:mm"),
        QStringLiteral("hh:mm AP"));
}

// The appointments of one hospital, by day.
QMap<int, QList<QJsonObject>> appointmentsByDay(const QJsonObject& world, int hospital) {
    // The map runs through the days in ascending order, and within a day the appointments keep
    // their order in the world. The schedule test depends on that, as it pairs row i of an answer
    // with item i of the day.
    QMap<int, QList<QJsonObject>> days;
    for (const QJsonValue& item : world.value(QLatin1String("appointments")).toArray()) {
        const QJsonObject appointment = item.toObject();
        if (standinJsonToVariant(appointment.value(QLatin1String("HospitalId"))).toInt() ==
            hospital)
            days[standinJsonToVariant(appointment.value(QLatin1String("Day"))).toInt()].append(
                appointment);
    }
    return days;
}

using DayCall = std::function<AsyncToken*(ServiceLocator*, int hospital, const QString& day)>;

// A daily list of appointments, one page of it with its reviewed rows too.
using PageCall = std::function<AsyncToken*(ServiceLocator*, int hospital, int page)>;

// The services that confirm appointments take their page as this type, while the practice lists
// take PaginationParam. Wrapping it in a variant lets it be passed like the other arguments.
QVariant webPage(int page) {
    return QVariant::fromValue(PaginationVo{page, 10});
}

// How a list row and a world appointment name the same visit: day, start, patient, client.
QString visitKey(const QString& day, const QString& time, qint64 patient, qint64 client) {
    // Day and time must already be in the form that dayText() and timeText() write, since the key
    // is compared as text. A visit at half past nine of patient 201 and client 101 ends in "09:30
    // AM 201 101".
    return QStringLiteral("%1 %2 %3 %4").arg(day, time).arg(patient).arg(client);
}

using Ask = std::function<AsyncToken*(ServiceLocator*)>;
using Shows = std::function<QString(const Record& answer)>;

// One answer that shows a fact: how it is asked, what it shows of the fact, and what it must
// show after the change.
struct Seen {
    QString where;
    // A function and not a token, because the same question is put twice, before and after the
    // change, and each time needs a call of its own.
    Ask ask;
    Shows shows;
    // The text expected after the change, in the form `shows` gives it. A text that begins with
    // "(" says that something is not there; such a line guards against the change leaking
    // elsewhere and is exempt from the check that the value was not shown before.
    QString after;
};

// A change the app confirms, and every answer that shows the changed fact.
struct Confirmed {
    QString name;
    // Run once, between the two rounds of questions. Its answer must report success before the
    // second round begins.
    Ask change;
    QList<Seen> seen;
};

// Walks from record to record along the dotted path. Empty parts are skipped, so an empty path
// returns the answer itself, and "Result.WatchlistStatus.Status" takes three steps.
QVariant stepped(const Record& answer, const QString& path) {
    QVariant at = QVariant::fromValue(answer);
    for (const QString& step : path.split(QLatin1Char('.'), Qt::SkipEmptyParts))
        at = Record::from(at).value(step);
    return at;
}

// The row of a list (at `rows`, through records) whose `key` field holds `id`.
Record rowOf(const Record& answer, const QString& rows, const QString& key, const QVariant& id) {
    // Both sides go through comparable(), so an int 2801 in the test finds a row that holds the
    // same id as a long long. The first match wins, and a path that leads to no list gives no
    // rows.
    for (const QVariant& row : stepped(answer, rows).toList())
        if (comparable(Record::from(row).value(key)) == comparable(id))
            return Record::from(row);
    return {};
}

// A field of that row, as compared.
Shows fieldOfRow(const QString& rows, const QString& key, const QVariant& id,
                 const QString& field) {
    // A missing row is told apart from a row with an empty field by the text "(no row ...)". Tests
    // expect that text literally where a row must stay absent, so a change of wording here has to
    // be made there too.
    return [=](const Record& answer) {
        const Record row = rowOf(answer, rows, key, id);
        return row.isEmpty() ? QStringLiteral("(no row %1)").arg(comparable(id))
                             : comparable(row.value(field));
    };
}

// A field of the record an answer holds, through records ("Result.WatchlistStatus.Status").
Shows fieldOf(const QString& path) {
    // The path is copied into the function, since the table entry that holds it lives on after
    // this call.
    return [=](const Record& answer) { return comparable(stepped(answer, path)); };
}

// The unread count of a mail folder of the folder tree.
Shows newCountOf(int folder) {
    return [folder](const Record& answer) {
        // The list serves as a queue: a folder is taken from the front and its subfolders are
        // added at the end, so the tree is searched level by level without recursion. The first
        // folder with the id ends the search, and a tree without it gives the "(no folder ...)"
        // text.
        QVariantList folders = answer.value(QStringLiteral("Result")).toList();
        while (!folders.isEmpty()) {
            const Record at = Record::from(folders.takeFirst());
            if (at.value(QStringLiteral("Id")).toInt() == folder)
                return comparable(at.value(QStringLiteral("NewCount")));
            folders += at.value(QStringLiteral("SubFolder")).toList();
        }
        return QStringLiteral("(no folder %1)").arg(folder);
    };
}

// A sent message of a folder, by its subject: who wrote it, and whether it was sent just now.
Shows sentRow(const QString& subject) {
    return [subject](const Record& answer) {
        const Record row =
            rowOf(answer, QStringLiteral("Result"), QStringLiteral("Subject"), subject);
        // This text begins with "(" and so serves as the expectation for folders in which the
        // message must not turn up, such as Drafts or the Sent folder of another hospital.
        if (row.isEmpty())
            return QStringLiteral("(not listed)");
        const QDateTime sent = row.value(QStringLiteral("SentDateGMT")).toDateTime();
        // The time of sending is set by the service, so it cannot be known exactly. A message sent
        // 15 seconds ago counts as "now", while one from 300 seconds ago shows its time and fails
        // the comparison. The absolute value allows a small lead as well as a lag. The reference
        // is the system clock, not standinNow().
        const bool now = sent.isValid() && qAbs(sent.secsTo(QDateTime::currentDateTimeUtc())) < 120;
        return row.value(QStringLiteral("Name")).toString() +
               (now ? QStringLiteral(", now")
                    : QStringLiteral(", at ") + sent.toString(Qt::ISODate));
    };
}

// The time of day of a task's date, as the servers write it.
QTime timeOfDay(const QVariant& value) {
    // A real date-time is turned to local time, because the written forms below are read as they
    // stand, without any shift of zone.
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toLocalTime().time();
    // The form with AM or PM is tried first. A text such as "08:30:00" after the date has no such
    // mark, fails that form and is read by the 24-hour one, which is how confirmedChanges() writes
    // its task.
    for (const char* format : {"MM/dd/yyyy h:mm:ss AP", "MM/dd/yyyy HH:mm:ss"}) {
        const QDateTime moment = QLocale::c().toDateTime(value.toString(), QLatin1String(format));
        if (moment.isValid())
            return moment.time();
    }
    // A null time compares as less than any valid one, so a row whose date cannot be read tends to
    // surface as being out of order.
    return {};
}

// Whether a task list holds the task of that subject, and whether its rows run by the time of
// day.
Shows taskListed(const QString& subject) {
    // The order is checked before the subject is looked for, so a list out of order is reported
    // even where the task is not expected in it.
    return [subject](const Record& answer) {
        const QVariantList rows = answer.value(QStringLiteral("Result")).toList();
        // Each row is compared with the one before it, starting at the second, so lists of none or
        // one pass. Equal times are allowed, since only a strictly earlier time after a later one
        // counts.
        for (int i = 1; i < rows.size(); ++i)
            if (timeOfDay(Record::from(rows.at(i)).value("AssignedDate")) <
                timeOfDay(Record::from(rows.at(i - 1)).value("AssignedDate")))
                return QStringLiteral("(out of time order)");
        return rowOf(answer, QStringLiteral("Result"), QStringLiteral("Subject"), subject).isEmpty()
                   ? QStringLiteral("(not listed)")
                   : QStringLiteral("listed");
    };
}

// A negative number goes back in time. The base is standinNow(), as in dayText(), so tasks and
// appointments agree on what today is.
QString dayAfter(int days) {
    return QLocale::c().toString(standinNow().date().addDays(days), QStringLiteral("MM/dd/yyyy"));
}

// One day is asked for by giving it as both the start and the end of the range. dayAfter() is
// called when the question is put, not when it is built, so it follows the clock at that moment.
Ask dayOfTasks(int hospital, int days) {
    return [=](ServiceLocator* s) {
        return s->taskServices->GetGlobalTask(dayAfter(days), dayAfter(days), hospital);
    };
}

// The folder is asked for with page 1 alone, and the mail test compares the whole folder with this
// answer, so a folder must fit into it.
Ask folderList(int hospital, int folder) {
    return [=](ServiceLocator* s) {
        return s->messageClient->GetMessagesByFolder(
            hospital, 0, folder, QVariant::fromValue(PaginationVo{1, 100}), QString(), false);
    };
}

// The table is made twice for each data row, once for the names and once in the test, and each
// time the expected values are made along with the requests. Building it must therefore have no
// effect of its own; the calls to the services sit inside lambdas.
QList<Confirmed> confirmedChanges() {
    const QVariant page = QVariant::fromValue(PaginationParam{1, 100});
    // The saved list in the form comparable() gives it: the items in the order they are sent, each
    // a record with the single field StatusName.
    const QString statuses = QStringLiteral("[{StatusName=Critical}, {StatusName=Boarding}]");
    KindpostParamVo reply;
    // The reply refers to the same message that the "message read" entry marks as read.
    reply.RepliedOnId = 2801;
    reply.Subject = QStringLiteral("Re: Question about Rex's diet");
    reply.Message = QStringLiteral("<p>Hello Anna,</p><p>Yes, plain rice is fine.</p>");
    // The return type is spelled out as Ask so that the inner lambda becomes the function type
    // that Seen holds. The hospital is copied into it.
    const auto folders = [](int hospital) {
        return Ask([hospital](ServiceLocator* s) {
            return s->messageClient->GetMessageFolder(hospital, 0);
        });
    };
    // The task belongs to hospital 54 and is set for tomorrow, which makes the absent cases
    // meaningful: neither today's list nor tomorrow's list of hospital 102 may show it. The object
    // is copied into the lambda that saves it.
    AddTaskNewVo task;
    task.hospitalId = 54;
    task.petId = 201;
    task.taskSubject = QStringLiteral("Recheck Rex's ear");
    task.taskDescription = QStringLiteral("Look at the left ear again.");
    task.taskCategories = QVariantList{"Callback"};
    task.assignDate = dayAfter(1) + QStringLiteral(" 08:30:00");
    task.dueDate = dayAfter(1) + QStringLiteral(" 09:00:00");
    // These two texts must match what taskListed() returns, letter for letter.
    const QString listed = QStringLiteral("listed");
    const QString notListed = QStringLiteral("(not listed)");
    // Each entry gives the name, the change and then its answers as four values: where it is seen,
    // how it is asked, how the fact is read, and the text expected afterwards.
    return {
        {"article associated with a patient",
         [](ServiceLocator* s) {
             // The article is tied to client 101 and patient 202. The lists below find it by its
             // title and then read the patient's name, which proves that both the article and the
             // patient were stored.
             return s->veduzovArticleServices->AssociateArticle(
                 54, 101, QVariantList{202}, "Hairballs in cats",
                 "http://127.0.0.1/partner/content.plx?A=5009", "Animal", "", "");
         },
         {{"the client's education",
           [page](ServiceLocator* s) {
               return s->veduzovArticleServices->GetAssociatedArticle(54, 101, page);
           },
           fieldOfRow("Result", "ArticleName", "Hairballs in cats", "AnimalName"), "Mimi"},
          {"the client's education of the other gateway",
           [](ServiceLocator* s) {
               // This gateway calls the field "Title" where the first one says "ArticleName", so
               // the row is found by another key though the fact is the same.
               return s->bsVeDuzovArticleService->GetAssociatedArticle(54, 101);
           },
           fieldOfRow("Result", "Title", "Hairballs in cats", "AnimalName"), "Mimi"},
          {"another client's education",
           [page](ServiceLocator* s) {
               // The control case: client 102 of the same hospital must still have no such row.
               return s->veduzovArticleServices->GetAssociatedArticle(54, 102, page);
           },
           fieldOfRow("Result", "ArticleName", "Hairballs in cats", "AnimalName"),
           "(no row Hairballs in cats)"}}},
        {"task saved",
         [task](ServiceLocator* s) { return s->taskServices->AddTask(QVariant::fromValue(task)); },
         {{"its day", dayOfTasks(54, 1), taskListed(task.taskSubject), listed},
          {"the day before", dayOfTasks(54, 0), taskListed(task.taskSubject), notListed},
          {"its day at Oak Hill", dayOfTasks(102, 1), taskListed(task.taskSubject), notListed},
          {"the dashboard's days",
           [](ServiceLocator* s) {
               // A range from today to three days on, which takes in tomorrow's task. It shows
               // that the task is found within a range and not only when its exact day is asked
               // for.
               return s->taskServices->GetGlobalTask(dayAfter(0), dayAfter(3), 54);
           },
           taskListed(task.taskSubject), listed},
          {"the patient's tasks",
           [](ServiceLocator* s) {
               // The range reaches thirty days to either side, so tomorrow lies well inside. The
               // search here is by patient 201, the one the task was saved for.
               return s->taskServices->GetTaskByPet(54, 201, dayAfter(-30), dayAfter(30));
           },
           taskListed(task.taskSubject), listed},
          {"the patient's tasks of the other gateway",
           [](ServiceLocator* s) { return s->bsClientService->GetTaskByPet(201, 54); },
           taskListed(task.taskSubject), listed},
          {"the tasks of the other gateway",
           [](ServiceLocator* s) { return s->bsClientService->GetGlobalTask(54); },
           taskListed(task.taskSubject), listed}}},
        {"watchlist statuses saved",
         [](ServiceLocator* s) {
             // Entry 301 is the one that the three answers below must show. The order of the names
             // must be that of `statuses`, since lists are compared item by item.
             return s->watchlistServices->UpdateWatchlistStatus(
                 301, QStringList{"Critical", "Boarding"}, 54);
         },
         {{"patient record",
           [](ServiceLocator* s) { return s->petInfoServices->GetPetById(54, "demo", 201); },
           fieldOf("Result.WatchlistStatus.Status"), statuses},
          {"lab patient record",
           [](ServiceLocator* s) { return s->diDodeduzaPetInfo->GetPetById(201, 54); },
           fieldOf("Result.WatchlistStatus.Status"), statuses},
          {"watchlist",
           [page](ServiceLocator* s) { return s->watchlistServices->LoadWatchlist("demo", page); },
           fieldOfRow("Result", "WatchlistId", 301, "Status"), statuses}}},
        {"reply sent",
         [reply](ServiceLocator* s) {
             // The answers below look for the reply by its subject: it must be in the Sent folder
             // of hospital 54 with its writer and a fresh time, and neither in the Sent folder of
             // hospital 102 nor among the drafts.
             return s->messageClient->SendKindpost(54, 100234, QVariantList{101},
                                                   QVariantList{"anna.berg@example.com"},
                                                   QVariant::fromValue(reply), false);
         },
         {{"Sent", folderList(54, 2), sentRow(reply.Subject), "Dana Moreau, now"},
          {"Sent at Oak Hill", folderList(102, 2), sentRow(reply.Subject), "(not listed)"},
          {"Drafts", folderList(54, 3), sentRow(reply.Subject), "(not listed)"}}},
        {"message read",
         [](ServiceLocator* s) {
             // Reading one message has to lower the unread count of the Inbox by one on three
             // separate answers. The expected "7" is tied to the world's data: whoever adds or
             // removes an unread Inbox message at hospital 54 must change it here too.
             return s->messageClient->UpdateMessageStatus(0, QVariantList{2801}, "Read");
         },
         {{"Inbox", folderList(54, 1), fieldOfRow("Result", "Id", 2801, "Flag"), "Read"},
          {"Inbox badge", folders(54), newCountOf(1), "7"},
          {"Inbox badge of the other gateway",
           [](ServiceLocator* s) { return s->messageClient->GetMessageFolderBackEnd(54, 0); },
           newCountOf(1), "7"},
          {"new messages on the dashboard",
           [](ServiceLocator* s) { return s->applicationToolServices->GetDashboardInfoStats(54); },
           fieldOf("Result.NewMessagesCount"), "7"}}},
    };
}
} // namespace

// QFETCH and addColumn() carry the call through a variant, which needs the type declared. The
// macro specializes a Qt template and has to stand at global scope, which is why the unnamed
// namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(DayCall)
Q_DECLARE_METATYPE(PageCall)

namespace {
using RowsOf = std::function<QVariantList(const Record& answer)>;

// The rows of a list and the rows each of them holds under `inner` (a group's activities).
RowsOf rowsWithin(const QString& inner, bool keepOuter) {
    // With `keepOuter` each group's own row comes first and its inner rows follow it. Two groups
    // holding two rows and one row give five rows with it and three without.
    return [inner, keepOuter](const Record& answer) {
        QVariantList rows;
        for (const QVariant& row : answer.value(QStringLiteral("Result")).toList()) {
            if (keepOuter)
                rows << row;
            // Appending a list to a list adds its items one by one, so the result stays flat.
            rows << Record::from(row).value(inner).toList();
        }
        return rows;
    };
}

// Every page of a list at a hospital.
QList<Record> everyPage(ServiceLocator* services, int hospital, const PageCall& call) {
    // The number of pages is known only from the answers, so it starts at 1 to get the first page
    // and is read again from each one: a PageCount of 3 leads to pages 1, 2 and 3. An answer
    // without it reads as 0 and ends the loop. The limit of 20 stops a count that keeps growing.
    QList<Record> pages;
    int count = 1;
    for (int page = 1; page <= count && page <= 20; ++page) {
        pages << Record::from(awaitToken(call(services, hospital, page)).result);
        count = pages.last().value(QStringLiteral("PageCount")).toInt();
    }
    return pages;
}

using PatientCall =
    std::function<AsyncToken*(ServiceLocator*, int hospital, qint64 patient, const QVariant& page)>;
using PatientPage =
    std::function<void(const QJsonObject& patient, int hospital, const Record& page)>;

// Every page a practice list answers about each patient of the world, at its hospital.
void eachPatientsPages(ServiceLocator* services, const QJsonObject& facts, const PatientCall& call,
                       const PatientPage& visit) {
    // The visitor is called once per page and not per patient, so whatever must be compared across
    // pages has to be kept by the caller, outside the visitor.
    for (const QJsonValue& item : facts.value(QLatin1String("patients")).toArray()) {
        const QJsonObject patient = item.toObject();
        const int hospital = fact(facts, patient, "HospitalId").toInt();
        // The session is switched to the patient's hospital before the first request, as the app
        // does, because some calls take their hospital from there.
        ModelLocator::getInstance()->setHOSPITAL_KEY(hospital);
        // Capturing by reference is fine here: everyPage() finishes with the function before
        // `patient` goes out of scope.
        const PageCall pages = [&](ServiceLocator* s, int h, int p) {
            return call(s, h, idOf(patient), QVariant::fromValue(PaginationParam{p, 10}));
        };
        for (const Record& page : everyPage(services, hospital, pages))
            visit(patient, hospital, page);
    }
}

// Shared by the two whiteboard tests, so that both read the same pages.
PageCall whiteboard() {
    return [](ServiceLocator* s, int h, int p) {
        return s->transactionServices->GetWhiteboardRecord(
            h, 10, QVariant::fromValue(PaginationParam{p, 10}));
    };
}
} // namespace

// Rows and RowsOf are two names for one function type, so this single declaration covers both;
// declaring the other as well would define the same specialization twice.
Q_DECLARE_METATYPE(RowsOf)

namespace {
// One data row per entry of a table, by the entry's name and index.
template <typename Entry> void rowPerEntry(const QList<Entry>& table) {
    // A data row carries just an index, and the test builds its table again and takes that entry.
    // The functions inside an entry thus need no declaration as a meta type. The entry type must
    // have a `name`, and the table must come out in the same order each time.
    QTest::addColumn<int>("index");
    for (int i = 0; i < table.size(); ++i)
        QTest::newRow(qPrintable(table.at(i).name)) << i;
}
} // namespace

// The tests gather their mismatches in a list and fail once at the end, so a single run shows many
// of them together. A function ending in _data supplies the rows for the test of the same name.
// Most loops set the hospital key before they ask, since several calls do not name the hospital
// themselves.
class SampleWorldTest : public StandinSessionTest {
    Q_OBJECT

private Q_SLOTS:
    // QTest runs this before each test function and again before each data row, and cleanup()
    // after it, so the work of the base class is done around each single case.
    void init() { StandinSessionTest::init(); }
    void cleanup() { StandinSessionTest::cleanup(); }

    // Every service that shows a record of the world shows its facts, only rows of the
    // hospital asked, and counts that agree with its rows.
    void everyServiceShowsTheWorldsFacts_data() { rowPerEntry(shownEverywhere()); }
    void everyServiceShowsTheWorldsFacts() {
        QFETCH(int, index);
        // `index` was given out by the _data function from a table built in the same way, so it
        // always lies within this one.
        const Shown shown = shownEverywhere().at(index);
        const QJsonObject facts = world();
        QStringList problems;
        const QJsonArray asked = facts.value(shown.asked).toArray();
        // Without this an empty or renamed kind would skip the loop, and the test would pass
        // without having asked anything.
        QVERIFY(!asked.isEmpty());
        for (const QJsonValue& item : asked) {
            const QJsonObject record = item.toObject();
            const int hospital =
                standinJsonToVariant(record.value(QLatin1String("HospitalId"))).toInt();
            const QString about =
                QStringLiteral("%1 %2 at %3").arg(shown.asked).arg(idOf(record)).arg(hospital);
            // As the app asks after switching to the record's hospital.
            ModelLocator::getInstance()->setHOSPITAL_KEY(hospital);
            const CallOutcome outcome = awaitToken(shown.call(services(), hospital, record));
            const Record answer = Record::from(outcome.result);
            // A refused request has no rows worth judging. It is noted once, and the loop goes on
            // with the next record, so one refusal does not hide the others.
            if (!answer.value(QStringLiteral("IsSuccess")).toBool()) {
                problems << about + QStringLiteral(": refused");
                continue;
            }
            const QVariantList rows = shown.rows(answer);
            QSet<qint64> listed;
            for (const QVariant& item : rows) {
                const Record row = Record::from(item);
                // For a single record the row is taken to be about the record asked for. For a
                // list the row itself says which record it shows.
                const qint64 id =
                    shown.rowId.isEmpty() ? idOf(record) : row.value(shown.rowId).toLongLong();
                // The facts are those of the record the row names, not of the one asked about:
                // when a client's patients are listed, each row is compared with its own patient.
                const QJsonObject subject = recordOf(facts, shown.rowKind, id);
                if (subject.isEmpty()) {
                    problems << about + QStringLiteral(": a row of no record (%1)").arg(id);
                    continue;
                }
                // Two separate checks: the world's record must belong to the hospital asked, and
                // if the row states a hospital, that must agree too. Rows without the field are
                // judged by the first check alone.
                if (standinJsonToVariant(subject.value(QLatin1String("HospitalId"))).toInt() !=
                        hospital ||
                    (row.contains(QStringLiteral("HospitalId")) &&
                     row.value(QStringLiteral("HospitalId")).toInt() != hospital))
                    problems << about + QStringLiteral(": a row of another hospital (%1)").arg(id);
                // A set, so a record listed twice counts once in the comparison with the belonging
                // records. The count field is compared with the number of rows, where both are
                // counted.
                listed.insert(id);
                for (auto it = shown.shows.begin(); it != shown.shows.end(); ++it) {
                    const QString expected = fact(facts, subject, it.value());
                    const QString actual = comparable(row.value(it.key()));
                    if (actual != expected)
                        problems << about +
                                        QStringLiteral(": %1 of %2 is \"%3\", the world's \"%4\"")
                                            .arg(it.key())
                                            .arg(id)
                                            .arg(actual, expected);
                }
            }
            // Reached only by entries that show the asked record itself, where a second row would
            // otherwise be compared with the same facts and pass.
            if (shown.rowId.isEmpty() && shown.rowKind == shown.asked && rows.size() > 1)
                problems << about + QStringLiteral(": %1 rows for one record").arg(rows.size());
            if (!shown.belongsBy.isEmpty()) {
                QSet<qint64> belonging;
                for (const QJsonValue& other : facts.value(shown.rowKind).toArray())
                    if (standinJsonToVariant(other.toObject().value(shown.belongsBy))
                            .toLongLong() == idOf(record))
                        belonging.insert(idOf(other.toObject()));
                // Suppose the client owns patients 201 and 202. A list of 201 alone fails either
                // way; a list of 201, 202 and one more fails when `onlyThose` is set and passes
                // for a search.
                if (shown.onlyThose ? belonging != listed : !listed.contains(belonging))
                    problems << about + QStringLiteral(": lists %1 of its %2 records")
                                            .arg(listed.size())
                                            .arg(belonging.size());
            }
            if (!shown.countField.isEmpty() &&
                answer.value(shown.countField).toInt() != rows.size())
                problems << about + QStringLiteral(": %1 is %2 for %3 rows")
                                        .arg(shown.countField)
                                        .arg(answer.value(shown.countField).toInt())
                                        .arg(rows.size());
        }
        // The message is cut to the first thirty lines, as one broken field can repeat for each
        // record of the world.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 30).join(QLatin1Char('\n'))));
    }

    // Each day of each schedule lists the world's appointments of that day and hospital, each
    // with its facts; none that has not begun yet, early in the day or late, is kept, late or
    // missed.
    void eachScheduleDayIsTheWorldsAppointments_data() {
        // The columns hold the function that asks for a day and the hour at which the clock is
        // set, so each schedule is tested both before and after most of a working day.
        QTest::addColumn<DayCall>("call");
        QTest::addColumn<int>("hour");
        const DayCall schedule = [](ServiceLocator* s, int h, const QString& day) {
            return s->schedulerServices->GetAllAppointmentByRange(h, day, day);
        };
        const DayCall boarding = [](ServiceLocator* s, int h, const QString& day) {
            // The same question to the other gateway, which takes the two days first and the
            // hospital last.
            return s->bsAppointmentService->GetAllAppointmentByRange(day, day, h);
        };
        QTest::newRow("schedule at 6 AM") << schedule << 6;
        QTest::newRow("schedule at 6 PM") << schedule << 18;
        QTest::newRow("boarding schedule at 6 AM") << boarding << 6;
        QTest::newRow("boarding schedule at 6 PM") << boarding << 18;
    }
    void eachScheduleDayIsTheWorldsAppointments() {
        QFETCH(DayCall, call);
        QFETCH(int, hour);
        // The date is today's and only the hour is fixed, so the outcome does not depend on when
        // the test is run. An appointment at nine today has not begun at 6 AM but has at 6 PM.
        const QDateTime now(QDate::currentDate(), QTime(hour, 0));
        setStandinNow(now);
        // The clock is shared by whatever runs after this. QVERIFY leaves the function at once
        // when it fails, so the reset is tied to the scope and not written at the end.
        const auto clockBack = qScopeGuard([] { setStandinNow({}); });
        const QJsonObject facts = world();
        QStringList problems;
        for (const int hospital : {54, 102, 103}) {
            ModelLocator::getInstance()->setHOSPITAL_KEY(hospital);
            // Taken after the clock is set, as are the texts made from it by dayText(), so the
            // days asked for and the days expected have the same base.
            const QMap<int, QList<QJsonObject>> days = appointmentsByDay(facts, hospital);
            QVERIFY(!days.isEmpty());
            for (auto day = days.begin(); day != days.end(); ++day) {
                // The appointments grouped under a day share its offset, so the first one gives
                // the date for them all. A group exists only once something was added to it, so
                // first() is valid.
                const QString date = dayText(day.value().first());
                const QVariantList rows =
                    Record::from(awaitToken(call(services(), hospital, date)).result)
                        .value(QStringLiteral("Result"))
                        .toList();
                const QString about = QStringLiteral("%1 at %2").arg(date).arg(hospital);
                // The rows are matched by position below. With a different number of rows that
                // pairing would shift and report each following row, so the day is noted once and
                // skipped.
                if (rows.size() != day.value().size()) {
                    problems << about + QStringLiteral(": %1 rows for %2 appointments")
                                            .arg(rows.size())
                                            .arg(day.value().size());
                    continue;
                }
                for (int i = 0; i < rows.size(); ++i) {
                    const Record row = Record::from(rows.at(i));
                    const QJsonObject appointment = day.value().at(i);
                    // An appointment that starts exactly at the set time counts as begun. The
                    // moment is put together from the day's offset and the stored time of day.
                    const bool begun =
                        QDateTime(now.date().addDays(day.key()),
                                  QTime::fromString(appointment.value("Time").toString(),
                                                    "HH:mm")) <= now;
                    // These statuses are treated as outcomes that an appointment can have only
                    // after it has begun. Take one stored as "3" for nine o'clock today: at 6 AM
                    // the expected flag is "0", at 6 PM it is "3". Other statuses are expected
                    // unchanged at any hour.
                    const QStringList outcomes{"1", "3", "5"};
                    QString status = appointment.value(QLatin1String("Status")).toString();
                    if (!begun && outcomes.contains(status))
                        status = QStringLiteral("0");
                    // This overlaps with the comparison of AppointFlag below, but names the broken
                    // rule in plain words and does not depend on what the world holds for this
                    // appointment.
                    if (!begun && outcomes.contains(comparable(row.value("AppointFlag"))))
                        problems << about + QStringLiteral(": an appointment not begun is %1")
                                                .arg(comparable(row.value("AppointFlag")));
                    const QJsonObject patient =
                        recordOf(facts, "patients",
                                 standinJsonToVariant(appointment.value("PatientId")).toLongLong());
                    // An appointment without a known patient is allowed and skips the check. Past
                    // days are left out, since a patient may have died after the visit; from
                    // offset 0, today, onwards it is an error in the world's own data.
                    if (!patient.isEmpty() && day.key() >= 0 &&
                        standinJsonToVariant(patient.value("IsDeceased")).toBool())
                        problems << about + QStringLiteral(": a coming appointment of deceased ") +
                                        fact(facts, patient, "Name");
                    // Room is compared with two fields because the row shows it twice. Time and
                    // Date are given as the texts the lists use, while the other values come from
                    // fact().
                    const QMap<QString, QString> shows{
                        {"Time", timeText(appointment)},
                        {"Date", date},
                        {"AnimalId", fact(facts, appointment, "PatientId")},
                        {"Animal", fact(facts, appointment, "Patient.Name")},
                        {"Doctor", fact(facts, appointment, "Doctor")},
                        {"Room", fact(facts, appointment, "Room")},
                        {"RoomAlias", fact(facts, appointment, "Room")},
                        {"Reason", fact(facts, appointment, "Reason")},
                        {"AppointFlag", status}};
                    for (auto it = shows.begin(); it != shows.end(); ++it)
                        if (comparable(row.value(it.key())) != it.value())
                            problems << about + QStringLiteral(
                                                    " row %1: %2 is \"%3\", the world's \"%4\"")
                                                    .arg(i)
                                                    .arg(it.key(), comparable(row.value(it.key())),
                                                         it.value());
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 30).join(QLatin1Char('\n'))));
    }

    // Each row of the reminder, text-message and confirmation lists is a coming appointment of
    // the world at the hospital asked, not canceled or moved, of a living patient, with its
    // day, times, client, patient and doctor.
    void eachConfirmationRowIsAWorldAppointment_data() {
        // The lambdas are turned into PageCall explicitly, because the column accepts exactly the
        // declared type. Three of the four ignore the hospital they are handed: their services are
        // not told it, and the test sets it as the current one beforehand.
        QTest::addColumn<PageCall>("call");
        QTest::newRow("text messages") << PageCall([](ServiceLocator* s, int, int p) {
            return s->dailyOverviewServices->GetDailyAppointmentForSMS(QVariantList(), webPage(p),
                                                                       true, true);
        });
        QTest::newRow("calls") << PageCall([](ServiceLocator* s, int, int p) {
            return s->notificationServices->GetAppointmentForPhoneConfirmation(
                QVariantList(), webPage(p), true, true);
        });
        QTest::newRow("e-mails and reminders") << PageCall([](ServiceLocator* s, int, int p) {
            return s->notificationServices->GetAppointmentForEmailConfirmation(
                QVariantList(), webPage(p), true, true);
        });
        // Unlike the three lists above, this service is given the hospital in the call, so it is
        // passed along.
        QTest::newRow("confirmed") << PageCall([](ServiceLocator* s, int h, int p) {
            return s->dailyOverviewServices->GetDailyConfirmedAppointment(h, "", "", QVariantList(),
                                                                          true, true, webPage(p));
        });
    }
    void eachConfirmationRowIsAWorldAppointment() {
        QFETCH(PageCall, call);
        const QJsonObject facts = world();
        // An index of the world's appointments by hospital, day, time, patient and client, since
        // the rows carry no id that is looked up here. Times and days are stored in the written
        // form of the lists, ready for a direct comparison with a row.
        QHash<QString, QJsonObject> visits;
        for (const QJsonValue& item : facts.value(QLatin1String("appointments")).toArray()) {
            const QJsonObject visit = item.toObject();
            visits.insert(fact(facts, visit, "HospitalId") + QLatin1Char(' ') +
                              visitKey(dayText(visit), timeText(visit),
                                       standinJsonToVariant(visit.value("PatientId")).toLongLong(),
                                       standinJsonToVariant(visit.value("ClientId")).toLongLong()),
                          visit);
        }
        QStringList problems;
        // Counts the rows over all hospitals and pages. The check after the loops makes sure that
        // lists which are empty throughout do not pass.
        int shown = 0;
        for (const int hospital : {54, 102, 103}) {
            ModelLocator::getInstance()->setHOSPITAL_KEY(hospital);
            for (const Record& answer : everyPage(services(), hospital, call)) {
                for (const QVariant& item : answer.value(QStringLiteral("Result")).toList()) {
                    const Record row = Record::from(item);
                    ++shown;
                    const QString about = QStringLiteral("%1 row %2 (%3 on \"%4\" at \"%5\")")
                                              .arg(hospital)
                                              .arg(row.value("Id").toLongLong())
                                              .arg(row.value("PatientName").toString(),
                                                   row.value("StartDate").toString(),
                                                   row.value("StartTime").toString());
                    // The key is built from the row's own texts, so a row with a shifted day,
                    // another start or a swapped client finds nothing and is reported as no
                    // appointment of the world.
                    const auto found =
                        visits.constFind(QString::number(hospital) + QLatin1Char(' ') +
                                         visitKey(row.value("StartDate").toString(),
                                                  row.value("StartTime").toString(),
                                                  row.value("PatientId").toLongLong(),
                                                  row.value("OwnerId").toLongLong()));
                    if (found == visits.constEnd()) {
                        problems << about + QStringLiteral(": no appointment of the world");
                        continue;
                    }
                    const QJsonObject visit = found.value();
                    const QString status = fact(facts, visit, "Status");
                    // The two statuses that take an appointment out of the lists; the message
                    // gives what each one means.
                    if (status == QLatin1String("2") || status == QLatin1String("4"))
                        problems << about + QStringLiteral(": the appointment is %1")
                                                .arg(status == QLatin1String("2")
                                                         ? QStringLiteral("canceled")
                                                         : QStringLiteral("rescheduled"));
                    // An offset of 0 is today and a negative one is past, so the first day that
                    // may appear in these lists is tomorrow.
                    if (standinJsonToVariant(visit.value("Day")).toInt() < 1)
                        problems << about + QStringLiteral(": the appointment is not to come");
                    if (fact(facts, visit, "Patient.IsDeceased") == QLatin1String("true"))
                        problems << about + QStringLiteral(": the patient is deceased");
                    // The date is only there to let the seconds be added; just the time of day is
                    // used afterwards. A visit at 09:30 with a duration of 45 gives 60 * 45 = 2700
                    // seconds and an end of "10:15 AM".
                    QDateTime end =
                        QDateTime(standinNow().date(), QTime::fromString(fact(facts, visit, "Time"),
                                                                         QStringLiteral("HH:mm")))
                            .addSecs(60 * fact(facts, visit, "Duration").toInt());
                    // The day and the start are not repeated here, as the lookup by key has
                    // already matched them.
                    const QMap<QString, QString> shows{
                        {"OwnerName", fact(facts, visit, "{Client.FirstName} {Client.LastName}")},
                        {"Email", fact(facts, visit, "Client.Email")},
                        {"AreaCode", fact(facts, visit, "Client.Area")},
                        {"Phone", fact(facts, visit, "Client.Phone")},
                        {"Mobile", fact(facts, visit, "Client.Cell")},
                        {"PatientName", fact(facts, visit, "Patient.Name")},
                        {"PatientSpecies", fact(facts, visit, "Patient.Species")},
                        {"DoctorName", fact(facts, visit, "Doctor")},
                        {"Reason", fact(facts, visit, "Reason")},
                        {"EndTime", QLocale::c().toString(end.time(), QStringLiteral("hh:mm AP"))}};
                    problems << differences(about, row, shows);
                }
            }
        }
        QVERIFY(shown > 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 30).join(QLatin1Char('\n'))));
    }

    // The whiteboard's activities and the follow-ups are of living patients of the hospital
    // asked, with the patient's and the owner's names of the world.
    void activitiesAreOfLivingPatients_data() {
        // Two columns are needed because the two answers are nested differently: the first
        // function asks for a page, the second takes the rows out of it.
        QTest::addColumn<PageCall>("call");
        QTest::addColumn<RowsOf>("rows");
        // The whiteboard's outer rows can be activities themselves, so they are kept beside those
        // nested in them. For the follow-ups the outer row is just the group, and only what it
        // holds is taken.
        QTest::newRow("whiteboard") << whiteboard() << rowsWithin("WboardResult", true);
        QTest::newRow("follow-ups") << PageCall([](ServiceLocator* s, int h, int p) {
            return s->followServices->GetFollowByDate(h, "", "", true, true,
                                                      QVariant::fromValue(PaginationParam{p, 10}));
        }) << rowsWithin("Follows", false);
    }
    void activitiesAreOfLivingPatients() {
        QFETCH(PageCall, call);
        QFETCH(RowsOf, rows);
        const QJsonObject facts = world();
        QStringList problems;
        int shown = 0;
        for (const int hospital : {54, 102, 103}) {
            ModelLocator::getInstance()->setHOSPITAL_KEY(hospital);
            for (const Record& page : everyPage(services(), hospital, call)) {
                for (const QVariant& item : rows(page)) {
                    const Record row = Record::from(item);
                    // A row that names no patient, such as a group's own row, has nothing to
                    // compare and is not counted as shown either.
                    if (!row.contains(QStringLiteral("AnimalId")))
                        continue;
                    ++shown;
                    const qint64 id = row.value(QStringLiteral("AnimalId")).toLongLong();
                    const QString about = QStringLiteral("%1 patient %2").arg(hospital).arg(id);
                    const QJsonObject patient = recordOf(facts, "patients", id);
                    // The rest of the checks need the patient's record, so a row with an unknown
                    // patient, or one of another hospital, is reported once and left.
                    if (patient.isEmpty() ||
                        fact(facts, patient, "HospitalId").toInt() != hospital) {
                        problems << about + QStringLiteral(": not a patient of the hospital");
                        continue;
                    }
                    if (fact(facts, patient, "IsDeceased") == QLatin1String("true"))
                        problems << about + QStringLiteral(": deceased");
                    const QMap<QString, QString> shows{
                        {"AnimalName", fact(facts, patient, "Name")},
                        {"ClientId", fact(facts, patient, "ClientId")},
                        {"ClientName",
                         fact(facts, patient, "{Client.FirstName} {Client.LastName}")},
                        {"HospitalId", QString::number(hospital)}};
                    // The last argument limits the comparison to the fields a row has, because the
                    // rows of the two lists, and outer and inner rows, do not all carry the same
                    // ones.
                    problems << differences(about, row, shows, true);
                }
            }
        }
        // At least one activity has to be found, or a test of empty lists would pass unnoticed.
        QVERIFY(shown > 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 30).join(QLatin1Char('\n'))));
    }

    // The whiteboard lists its entries by the time of day within a page: each page is of one
    // day, its times those of its starts, and the pages go from one day to the one before.
    void whiteboardPagesRunDayByDay() {
        QStringList problems;
        for (const int hospital : {54, 102}) {
            ModelLocator::getInstance()->setHOSPITAL_KEY(hospital);
            // The day of the last page that was in order. It starts out invalid for each hospital,
            // so the first page is compared with nothing.
            QDate previous;
            int number = 0;
            for (const Record& page : everyPage(services(), hospital, whiteboard())) {
                ++number;
                // Collects the distinct days of the page's starts. A page that keeps to one day
                // leaves exactly one date here, however many entries it has.
                QSet<QDate> days;
                for (const QVariant& item : rowsWithin("WboardResult", true)(page)) {
                    const Record row = Record::from(item);
                    if (!row.contains(QStringLiteral("ActivityStart")))
                        continue;
                    const QDateTime start = QLocale::c().toDateTime(
                        row.value(QStringLiteral("ActivityStart")).toString(),
                        QStringLiteral("MM/dd/yyyy hh:mm AP"));
                    const QString about = QStringLiteral("%1 page %2 entry %3")
                                              .arg(hospital)
                                              .arg(number)
                                              .arg(row.value("RecordNumber").toInt());
                    // A start that cannot be read gives no day and no time to compare, so the
                    // entry is reported and kept out of `days`.
                    if (!start.isValid()) {
                        problems << about + QStringLiteral(": no start");
                        continue;
                    }
                    days.insert(start.date());
                    // The time is a number made of hours and minutes: a start at 14:05 must come
                    // with 14 * 100 + 5 = 1405, and one at 09:30 with 930.
                    if (row.contains(QStringLiteral("ActivityTime")) &&
                        row.value(QStringLiteral("ActivityTime")).toInt() !=
                            start.time().hour() * 100 + start.time().minute())
                        problems << about + QStringLiteral(": time %1 for a start at %2")
                                                .arg(row.value("ActivityTime").toInt())
                                                .arg(start.time().toString("HH:mm"));
                    if (start > standinNow())
                        problems << about + QStringLiteral(": starts later than now");
                }
                // A page without a single readable start has zero days and is reported here as
                // well. Skipping it leaves `previous` as it was, so the next page is compared with
                // the last good one.
                if (days.size() != 1) {
                    problems << QStringLiteral("%1 page %2: %3 days")
                                    .arg(hospital)
                                    .arg(number)
                                    .arg(days.size());
                    continue;
                }
                const QDate day = *days.begin();
                // The days must strictly decrease from page to page. The same day on two pages in
                // a row is reported too, as a day is expected to be complete on its page.
                if (previous.isValid() && day >= previous)
                    problems << QStringLiteral("%1 page %2: %3 after %4")
                                    .arg(hospital)
                                    .arg(number)
                                    .arg(day.toString(Qt::ISODate), previous.toString(Qt::ISODate));
                previous = day;
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 30).join(QLatin1Char('\n'))));
    }

    // The list of second address lines holds every client of the hospital whose record has
    // one, with the record's address, and no other.
    void theSecondAddressLinesAreTheRecords() {
        const QJsonObject facts = world();
        const PageCall call = [](ServiceLocator* s, int, int p) {
            return s->dailyOverviewServices->GetClientWithAddressLine2(webPage(p), true, true);
        };
        QStringList problems;
        for (const int hospital : {54, 102, 103}) {
            ModelLocator::getInstance()->setHOSPITAL_KEY(hospital);
            // What the list should hold is worked out from the world first, independent of any
            // answer. Then both sets are compared, which catches a missing client as well as one
            // too many.
            QSet<qint64> expected;
            for (const QJsonValue& item : facts.value(QLatin1String("clients")).toArray())
                if (fact(facts, item.toObject(), "HospitalId").toInt() == hospital &&
                    !fact(facts, item.toObject(), "Address2").isEmpty())
                    expected.insert(idOf(item.toObject()));
            QSet<qint64> listed;
            for (const Record& page : everyPage(services(), hospital, call)) {
                for (const QVariant& item : page.value(QStringLiteral("Result")).toList()) {
                    const Record row = Record::from(item);
                    const qint64 id = row.value(QStringLiteral("Id")).toLongLong();
                    const QString about = QStringLiteral("%1 client %2").arg(hospital).arg(id);
                    // The id is noted before the client is looked up, so a client of another
                    // hospital also makes the two sets differ.
                    listed.insert(id);
                    const QJsonObject client = recordOf(facts, "clients", id);
                    if (client.isEmpty() || fact(facts, client, "HospitalId").toInt() != hospital) {
                        problems << about + QStringLiteral(": not a client of the hospital");
                        continue;
                    }
                    const QMap<QString, QString> shows{
                        {"ClientName", fact(facts, client, "{FirstName} {LastName}")},
                        {"Address1", fact(facts, client, "Address")},
                        {"Address2", fact(facts, client, "Address2")},
                        {"City", fact(facts, client, "City")},
                        {"State", fact(facts, client, "State")},
                        {"Zip", fact(facts, client, "Zip")}};
                    problems << differences(about, row, shows);
                }
            }
            if (listed != expected)
                problems << QStringLiteral("%1: %2 clients listed, %3 with a second line")
                                .arg(hospital)
                                .arg(listed.size())
                                .arg(expected.size());
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 30).join(QLatin1Char('\n'))));
    }

    // A patient's lab tests: an accession is one order, of one lab and one day; a blood count
    // holds blood cells, not chemistry.
    void aPatientsLabOrdersAreEachOfOneLab() {
        const QJsonObject facts = world();
        // Some results go by a short and a long name, such as "GLU" and "Glucose", so both are
        // listed. The names are compared exactly, letter case included.
        static const QStringList chemistry{"GLU",      "Glucose", "ALT",
                                           "BUN",      "Sodium",  "Potassium",
                                           "Chloride", "Calcium", "Phosphorus"};
        QStringList problems;
        int tests = 0;
        // Maps an accession at a hospital to the order it was first seen with, written as lab,
        // date and patient. It lives outside the visitor because the tests of one order can be
        // spread over several pages.
        QHash<QString, QString> orders;
        const PatientCall labTests = [](ServiceLocator* s, int h, qint64 pet, const QVariant& p) {
            return s->vevadiZervices->GetTestByAssociatedPet(h, pet, p);
        };
        eachPatientsPages(
            services(), facts, labTests, [&](const QJsonObject&, int hospital, const Record& page) {
                for (const QVariant& value : page.value(QStringLiteral("Result")).toList()) {
                    const Record test = Record::from(value);
                    ++tests;
                    const QString about = QStringLiteral("%1 test %2 (%3)")
                                              .arg(hospital)
                                              .arg(test.value("Id").toLongLong())
                                              .arg(test.value("TestName").toString());
                    const QString accession = test.value(QStringLiteral("Accession")).toString();
                    // A test without an accession belongs to no order that could be compared and
                    // goes straight on to the check of its contents.
                    if (!accession.isEmpty()) {
                        const QString order = QStringLiteral("%1, %2 of patient %3")
                                                  .arg(test.value("LabCodeName").toString(),
                                                       test.value("TestDate").toString())
                                                  .arg(test.value("PetClinicId").toLongLong());
                        // The hospital is part of the key, so two hospitals may use the same
                        // accession for different orders.
                        const QString key = QString::number(hospital) + accession;
                        // The first test with an accession sets the order, and the later ones must
                        // give the same text. If one gives the same lab and patient but another
                        // date, the texts differ and both are printed.
                        if (orders.contains(key) && orders.value(key) != order)
                            problems << about + QStringLiteral(": %1 is %2 and %3")
                                                    .arg(accession, orders.value(key), order);
                        orders.insert(key, order);
                    }
                    // Only blood counts are opened to look at their results, which saves a request
                    // for each of the other tests.
                    if (test.value(QStringLiteral("TestName")).toString() != QLatin1String("CBC"))
                        continue;
                    // A further request is made and awaited while the page is being visited. The
                    // pages are fetched one after another, so nothing else is under way that it
                    // could disturb.
                    const Record results = Record::from(
                        awaitToken(services()->vevadiZervices->GetParamResultByTestAndPet(
                                       hospital, test.value("TestId"), test.value("PetId")))
                            .result);
                    for (const QVariant& row : results.value(QStringLiteral("Result")).toList())
                        if (chemistry.contains(Record::from(row).value("Name").toString()))
                            problems << about + QStringLiteral(": holds ") +
                                            Record::from(row).value("Name").toString();
                }
            });
        QVERIFY(tests > 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 30).join(QLatin1Char('\n'))));
    }

    // No two visits of a patient are the same visit written again.
    void eachVisitIsItsOwn() {
        const QJsonObject facts = world();
        QStringList problems;
        // Shared by the visits of all patients and pages. The key starts with the patient's id, so
        // two patients may have visits with the same content without being reported.
        QHash<QString, qint64> seen;
        const PatientCall visits = [](ServiceLocator* s, int h, qint64 pet, const QVariant& p) {
            return s->treatmenServices->GetMedicalRecord(h, pet, p);
        };
        eachPatientsPages(
            services(), facts, visits,
            [&](const QJsonObject& patient, int hospital, const Record& page) {
                for (const QVariant& value : page.value(QStringLiteral("Result")).toList()) {
                    const Record visit = Record::from(value);
                    // The codes and notes of the four lists are put in one fixed order and
                    // together stand for the visit. The visit's id and date are left out on
                    // purpose of the comparison: a copy under another date is still a copy. Two
                    // visits of a patient with no entries at all both give an empty content and
                    // are reported as well.
                    QStringList content;
                    for (const char* list :
                         {"ObjectiveCheck", "ProblemList", "AssessmentList", "PlanList"})
                        for (const QVariant& entry : visit.value(QLatin1String(list)).toList())
                            content << Record::from(entry).value("Code").toString()
                                    << Record::from(entry).value("Notes").toString();
                    const QString key =
                        QString::number(idOf(patient)) + QLatin1Char('|') + content.join('|');
                    const qint64 id = visit.value(QStringLiteral("SOAPId")).toLongLong();
                    if (seen.contains(key))
                        problems << QStringLiteral("%1 patient %2: visit %3 repeats visit %4")
                                        .arg(hospital)
                                        .arg(idOf(patient))
                                        .arg(id)
                                        .arg(seen.value(key));
                    // Replaces the id kept for this content, so with three equal visits the third
                    // is reported against the second.
                    seen.insert(key, id);
                }
            });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 30).join(QLatin1Char('\n'))));
    }

    // One set of reviews: each site's ratings add up to the site's total, the sites to the
    // timeline's years, each year to its months and each month of this year to its days.
    void reviewTotalsAreTheSumsOfTheirParts() {
        HalvernsHospitalReview* reviews = services()->halvernsReviews;
        ModelLocator::getInstance()->setHOSPITAL_KEY(54);
        // Waits for the answer and takes out its rows, so that the requests below can be written
        // in one line each.
        const auto rows = [](AsyncToken* token) {
            return Record::from(awaitToken(token).result).value(QStringLiteral("Result")).toList();
        };
        // The totals are whole numbers, which a double holds exactly at this size, so the sums can
        // be compared with == and != without a tolerance.
        const auto sum = [](const QVariantList& list, const char* field) {
            double total = 0;
            for (const QVariant& row : list)
                total += Record::from(row).value(QLatin1String(field)).toDouble();
            return total;
        };
        // Fills in the question for one reporting period. The range of 10 goes with "Year" alone;
        // the other options are steered by the exact year and month.
        const auto period = [](const QString& option, int year, int month) {
            ReportDateParamVo asked;
            asked.Option = option;
            asked.RangeValue = option == QLatin1String("Year") ? 10 : 0;
            asked.ExactYearValue = year;
            asked.ExactMonthValue = month;
            asked.ExactDayValue = 1;
            return QVariant::fromValue(asked);
        };
        QStringList problems;
        double bySites = 0;
        for (const QVariant& site : rows(reviews->GetObjectReviews(0, 54))) {
            const Record total = Record::from(site);
            // The ratings are asked for by a number and not by the site's name, so the name from
            // the row is translated: "localguide" to 1, any other to 2.
            const int source = total.value("SourceEngine").toString() == "localguide" ? 1 : 2;
            const double ratings =
                sum(rows(reviews->GetRatingReviews(54, false, false, source, true, true)),
                    "TotalCount");
            if (ratings != total.value("TotalReview").toDouble())
                problems << QStringLiteral("%1: %2 ratings, %3 reviews")
                                .arg(total.value("SourceEngine").toString())
                                .arg(ratings)
                                .arg(total.value("TotalReview").toDouble());
            // Added from the sites' own totals and not from the ratings, so the comparison with
            // the years below stays valid even when a site's ratings do not add up.
            bySites += total.value("TotalReview").toDouble();
        }
        // Sums that are all zero would agree with each other, so there must be some reviews for
        // the test to mean anything.
        QVERIFY(bySites > 0);
        const QVariantList years =
            rows(reviews->GetReviewReportingStackedDetail(54, period("Year", 0, 0)));
        if (sum(years, "Total") != bySites)
            problems << QStringLiteral("the years hold %1 reviews, the sites %2")
                            .arg(sum(years, "Total"))
                            .arg(bySites);
        const QDate today = standinNow().date();
        for (const QVariant& item : years) {
            const Record year = Record::from(item);
            // The label of a row is the year itself, and it is used to ask for that year's months.
            const int number = year.value("Label").toInt();
            const QVariantList months =
                rows(reviews->GetReviewReportingStackedDetail(54, period("ExactYear", number, 1)));
            if (sum(months, "Total") != year.value("Total").toDouble())
                problems << QStringLiteral("%1: %2 reviews, its months %3")
                                .arg(number)
                                .arg(year.value("Total").toDouble())
                                .arg(sum(months, "Total"));
            // The days are checked for the current year only, which keeps the number of requests
            // to one per month of a single year.
            if (number != today.year())
                continue;
            // The month's number is taken from its place in the list: row 0 is month 1. The rows
            // must therefore come in calendar order, starting with January.
            for (int month = 1; month <= months.size(); ++month) {
                const QVariantList days = rows(reviews->GetReviewReportingStackedDetail(
                    54, period("ExactMonthNoWeek", number, month)));
                const double total = Record::from(months.at(month - 1)).value("Total").toDouble();
                if (sum(days, "Total") != total)
                    problems << QStringLiteral("%1/%2: %3 reviews, its days %4")
                                    .arg(month)
                                    .arg(number)
                                    .arg(total)
                                    .arg(sum(days, "Total"));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The phone list of a client holds the numbers of the client's record, each once (the
    // mobile number as the record gives it).
    void aClientsPhonesAreTheNumbersOfTheRecord() {
        const QJsonObject facts = world();
        QStringList problems;
        for (const QJsonValue& item : facts.value(QLatin1String("clients")).toArray()) {
            const QJsonObject client = item.toObject();
            QStringList expected;
            // The three templates set the order expected in the answer: phone, mobile, work. A
            // number the record lacks is left out, so a client without a work phone must list
            // exactly two. The mobile number stands without an area code put before it.
            for (const char* number : {"{Area}-{Phone}", "{Cell}", "{Area}-{WorkPhone}"})
                if (const QString text = fact(facts, client, QLatin1String(number));
                    !text.isEmpty())
                    expected << text;
            const Record answer =
                Record::from(awaitToken(services()->clientService->GetClientPhonesByID(
                                            standinJsonToVariant(client.value("Id"))))
                                 .result);
            QStringList numbers;
            for (const QVariant& row : answer.value(QStringLiteral("Result")).toList())
                numbers << Record::from(row).value(QStringLiteral("Number")).toString();
            // The lists are compared in order and with repetitions, so a number listed twice or in
            // another place is a difference.
            if (numbers != expected)
                problems << QStringLiteral("client %1: %2, the record's %3")
                                .arg(idOf(client))
                                .arg(numbers.join(", "), expected.join(", "));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 30).join(QLatin1Char('\n'))));
    }

    // After a change the app confirms, every answer that shows the fact shows the new value
    // (and none of them showed it before).
    void aConfirmedChangeShowsEverywhere_data() { rowPerEntry(confirmedChanges()); }
    void aConfirmedChangeShowsEverywhere() {
        QFETCH(int, index);
        const Confirmed confirmed = confirmedChanges().at(index);
        // Puts the question anew at each call. The answer must not be kept from the first round,
        // or the second one would show the old value.
        const auto shown = [&](const Seen& seen) {
            return seen.shows(Record::from(awaitToken(seen.ask(services())).result));
        };
        QStringList problems;
        // The value expected afterwards must not be there beforehand, or the test would pass even
        // if the change did nothing. Expectations that begin with "(" are skipped, as what must be
        // absent later is normally absent now too.
        for (const Seen& seen : confirmed.seen)
            if (shown(seen) == seen.after && !seen.after.startsWith(QLatin1Char('(')))
                problems << seen.where +
                                QStringLiteral(": shows \"%1\" before the change").arg(seen.after);
        const Record answer = Record::from(awaitToken(confirmed.change(services())).result);
        // A refused change ends the test at once with the message of the service, since the second
        // round would only repeat that nothing changed.
        QVERIFY2(answer.value(QStringLiteral("IsSuccess")).toBool(),
                 qPrintable(answer.value(QStringLiteral("Message")).toString()));
        // Now each answer is held to its expected text, the absent ones included, which shows that
        // the change arrived where it should and nowhere else.
        for (const Seen& seen : confirmed.seen)
            if (const QString value = shown(seen); value != seen.after)
                problems << seen.where +
                                QStringLiteral(": \"%1\", not \"%2\"").arg(value, seen.after);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Each mail folder of each hospital lists that hospital's messages of the folder and no
    // other, its badge counts the unread ones listed, and what Sent and Drafts hold was written
    // by the hospital's members, not by its clients.
    void mailFoldersHoldTheirHospitalsMail() {
        const QJsonObject facts = world();
        QStringList problems;
        for (const int hospital : {54, 102, 103}) {
            QVariantList folders =
                Record::from(
                    awaitToken(services()->messageClient->GetMessageFolder(hospital, 0)).result)
                    .value(QStringLiteral("Result"))
                    .toList();
            // A hospital without folders would skip the loop below and pass, so it fails here.
            QVERIFY(!folders.isEmpty());
            // Works through the folder tree as a queue. The subfolders are added as soon as their
            // parent is taken out, so nested folders get the same checks as those at the top.
            while (!folders.isEmpty()) {
                const Record folder = Record::from(folders.takeFirst());
                folders += folder.value(QStringLiteral("SubFolder")).toList();
                const int id = folder.value(QStringLiteral("Id")).toInt();
                const QString about = QStringLiteral("folder %1 at %2").arg(id).arg(hospital);
                QSet<qint64> expected;
                // The expected messages are picked by hospital and folder id. fact() returns text,
                // so the numbers are turned into text for the comparison.
                for (const QJsonValue& item : facts.value(QLatin1String("messages")).toArray())
                    if (fact(facts, item.toObject(), "HospitalId") == QString::number(hospital) &&
                        fact(facts, item.toObject(), "FolderId") == QString::number(id))
                        expected.insert(idOf(item.toObject()));
                const QVariantList rows =
                    Record::from(awaitToken(folderList(hospital, id)(services())).result)
                        .value(QStringLiteral("Result"))
                        .toList();
                QSet<qint64> listed;
                int unread = 0;
                for (const QVariant& item : rows) {
                    const Record row = Record::from(item);
                    listed.insert(row.value(QStringLiteral("Id")).toLongLong());
                    // The comparison gives true or false and so adds 1 or 0. The count is taken
                    // from the rows listed, which ties the badge to what the user can see.
                    unread += row.value(QStringLiteral("Flag")).toString() == "Newly";
                    const QJsonObject client = recordOf(
                        facts, "clients", row.value(QStringLiteral("ClientId")).toLongLong());
                    // Folders 2 and 3 are Sent and Drafts, as confirmedChanges() names them. There
                    // the name on a row is the writer's, so it must not be the name of the client
                    // the message is about. In other folders a client may well be the writer.
                    if ((id == 2 || id == 3) && row.value(QStringLiteral("Name")).toString() ==
                                                    fact(facts, client, "{FirstName} {LastName}"))
                        problems << about + QStringLiteral(": message %1 written by its client")
                                                .arg(row.value(QStringLiteral("Id")).toInt());
                }
                // Equal sets mean that nothing is missing and nothing comes from another folder or
                // hospital.
                if (listed != expected)
                    problems << about + QStringLiteral(": lists %1 messages, the world holds %2")
                                            .arg(listed.size())
                                            .arg(expected.size());
                if (folder.value(QStringLiteral("NewCount")).toInt() != unread)
                    problems << about + QStringLiteral(": badge %1 for %2 unread listed")
                                            .arg(folder.value(QStringLiteral("NewCount")).toInt())
                                            .arg(unread);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 30).join(QLatin1Char('\n'))));
    }

    // A day's task list holds the world's tasks of that day and hospital, the series whose
    // rule gives that day among them, by their time of day.
    void eachTaskDayIsTheWorldsTasksOfThatDay() {
        const QJsonObject facts = world();
        QStringList problems;
        for (const int hospital : {54, 102, 103}) {
            // The range covers nineteen days, from eight days back to ten days ahead, so a weekly
            // series should fall into it more than once.
            for (int days = -8; days <= 10; ++days) {
                const QDate day = standinNow().date().addDays(days);
                QSet<qint64> expected;
                for (const QJsonValue& item : facts.value(QLatin1String("tasks")).toArray()) {
                    const QJsonObject task = item.toObject();
                    if (fact(facts, task, "HospitalId") != QString::number(hospital))
                        continue;
                    const QDate first =
                        QLocale::c()
                            .toDateTime(fact(facts, task, "AssignedDate"), "MM/dd/yyyy h:mm:ss AP")
                            .date();
                    const QString rule = fact(facts, task, "RecurringRule");
                    // A task without such a date gives an invalid one, which is handed to the
                    // recurrence as it is.
                    const QDate expires =
                        QDate::fromString(fact(facts, task, "ExpiredRecurringDate"), "MM/dd/yyyy");
                    // A single task counts on its own day and on no other. A series is left to
                    // SampleRecurrence, which is asked about a range of one day. A task first set
                    // for Monday without a rule is thus expected on that Monday alone.
                    if (rule.isEmpty()
                            ? first == day
                            : SampleRecurrence(first, rule, expires).fallsWithin(day, day))
                        expected.insert(idOf(task));
                }
                const QVariantList rows =
                    Record::from(awaitToken(dayOfTasks(hospital, days)(services())).result)
                        .value(QStringLiteral("Result"))
                        .toList();
                QSet<qint64> listed;
                // Starts at midnight, so the first readable time passes. A date that timeOfDay()
                // cannot read gives a null time, which is less than midnight and is reported.
                QTime last(0, 0);
                for (const QVariant& item : rows) {
                    const Record row = Record::from(item);
                    listed.insert(row.value(QStringLiteral("TaskId")).toLongLong());
                    const QTime at = timeOfDay(row.value(QStringLiteral("AssignedDate")));
                    // Only a step back in time is an error, so tasks set for the same minute may
                    // follow each other in any order.
                    if (at < last)
                        problems << QStringLiteral("%1 at %2: %3 after %4")
                                        .arg(dayAfter(days))
                                        .arg(hospital)
                                        .arg(at.toString("HH:mm"), last.toString("HH:mm"));
                    last = at;
                }
                // Here the ids themselves are printed, because with a series the useful question
                // is which task is missing on that day and not how many.
                if (listed != expected)
                    problems << QStringLiteral("%1 at %2: tasks %3, the world's %4")
                                    .arg(dayAfter(days))
                                    .arg(hospital)
                                    .arg(sortedIds(listed), sortedIds(expected));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 30).join(QLatin1Char('\n'))));
    }

    // A client or patient asked at a hospital that does not hold it is not shown there.
    void aRecordOfAnotherHospitalIsNotShown() {
        // Client 101 is used at hospital 54 elsewhere in these tests, and here it is asked for at
        // hospital 102.
        const Record client = Record::from(
            awaitToken(services()->clientInfoServices->GetClientDetail(102, "demo", 101)).result);
        // Compared with a variant that holds false, so an answer in which the field is missing
        // does not count as a refusal.
        QCOMPARE(client.value(QStringLiteral("IsSuccess")), QVariant(false));
        const Record pets = Record::from(
            awaitToken(services()->petInfoServices->GetPetsByOwnerId(
                           103, "demo", 101, QVariant::fromValue(PaginationParam{1, 10})))
                .result);
        // For the list of patients just the emptiness is asked for, whether or not the request as
        // such succeeds. It is put to a third hospital, so two different ones are covered.
        QVERIFY(pets.value(QStringLiteral("Result")).toList().isEmpty());
    }
};

// The macro supplies main() with the application object and runs the class. The moc output is
// included after it because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(SampleWorldTest)
#include "tst_SampleWorld.moc"
