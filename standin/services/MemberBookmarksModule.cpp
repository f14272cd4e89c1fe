/*
 * Turns the operation tables of two client wrappers into SOAP descriptions and answers their calls
 * from sample data. Inputs and result types are fixed once, when describe() runs at installation,
 * while the sample data is fetched at each call. A call gathers its arguments as texts, picks the
 * operation's sample entry, lets the first matching case take its place, builds the answer and
 * then applies the changes. Argument order ties these steps together: cases address an argument by
 * its position in the wire list.
 */
#include "services/MemberBookmarksModule.h"

#include <QJsonArray>
#include <QJsonObject>

#include "StandinPaths.h"
#include "StandinServer.h"
#include "bussiness/OperationTable.h"
#include "bussiness/ServiceCatalog.h"
#include "gateway/StandinJson.h"
#include "member/MemberDirectory.h"
#include "services/SampleArguments.h"
#include "services/SampleChanges.h"
#include "soap/SoapServiceModule.h"

namespace {
const QString kString = QStringLiteral("s:string");
const QString kInt = QStringLiteral("s:int");
const QString kBoolean = QStringLiteral("s:boolean");
const QString kDataSet = QStringLiteral("DataSet");

QString schemaType(ArgType type) {
    switch (type) {
    case ArgType::Int:
        return kInt;
    case ArgType::UInt:
        return QStringLiteral("s:unsignedInt");
    case ArgType::Real:
        return QStringLiteral("s:double");
    case ArgType::Bool:
        return kBoolean;
    // Argument types without a case of their own are declared as strings.
    default:
        return kString;
    }
}

// The input elements of an operation, one per wire argument.
QList<SoapField> inputsOf(const OperationTable::Operation& operation) {
    // Order and count must follow operation.wire, because the index of an input is also the index
    // that a case uses for the argument.
    QList<SoapField> inputs;
    int literal = 0;
    for (const OperationTable::Value& value : operation.wire) {
        switch (value.kind) {
        case OperationTable::Value::Kind::Param:
            // value.param is a position in operation.params, which supplies both the name and the
            // type.
            inputs.append({operation.params[value.param].name,
                           schemaType(operation.params[value.param].type)});
            break;
        case OperationTable::Value::Kind::Field:
            // The table gives a field no type here, so the name decides: noteId is an int and
            // other fields are strings.
            inputs.append({value.field, value.field == QLatin1String("noteId") ? kInt : kString});
            break;
        default:
            // Constants have no name, so they are numbered by themselves: a parameter, true and
            // then "x" give the parameter's name, flag1 as boolean and flag2 as string.
            inputs.append({QStringLiteral("flag%1").arg(++literal),
                           value.literal.typeId() == QMetaType::Bool ? kBoolean : kString});
            break;
        }
    }
    return inputs;
}

// The wire name alone decides, and the first match wins: LoadAllBookmarks gives a data set,
// AddFolder an int, a name beginning with Save a string. A name that no test catches is taken as
// boolean.
QString resultTypeOf(const QString& wireName) {
    if (wireName.startsWith(QLatin1String("Load")) || wireName == QLatin1String("SearchBookmarks"))
        return kDataSet;
    if (wireName == QLatin1String("AddFolder") || wireName == QLatin1String("AddBookmarkToFolder"))
        return kInt;
    if (wireName == QLatin1String("GetNote"))
        return QStringLiteral("tns:NoteDocument");
    // The text must equal the wire name letter for letter, or the operation would fall through to
    // boolean.
    if (wireName == QLatin1String("GetNotesForCateroy"))
        return QStringLiteral("tns:ArrayOfNoteDocument");
    if (wireName.startsWith(QLatin1String("Save")) || wireName == QLatin1String("GetMemberSince"))
        return kString;
    return kBoolean;
}

SoapAnswer fallbackAnswer(const QString& resultType) {
    // The data set still contains Table1, just without rows.
    if (resultType == kDataSet)
        return SoapAnswer::dataSet({{QStringLiteral("Table1"), QJsonArray()}});
    if (resultType == kInt)
        return SoapAnswer::value(0);
    if (resultType == kBoolean)
        return SoapAnswer::value(true);
    // This test must come before the plain tns: test, which list types would pass as well and then
    // get an object in place of a list.
    if (resultType.startsWith(QLatin1String("tns:ArrayOf")))
        return SoapAnswer::value(QJsonArray());
    if (resultType.startsWith(QLatin1String("tns:")))
        return SoapAnswer::value(QJsonObject());
    return SoapAnswer::value(QString(0, QChar()));
}

SoapAnswer answerOf(const QJsonObject& entry, const QString& resultType) {
    // A fault outranks a dataSet, and a dataSet outranks a result. Keys are tested with
    // contains(), so a result written as null is answered as null and does not lead to the
    // fallback.
    if (entry.contains(QLatin1String("fault")))
        return SoapAnswer::fault(entry.value(QLatin1String("fault")).toString());
    if (entry.contains(QLatin1String("dataSet")))
        return SoapAnswer::dataSet(
            standinJsonDatesAsText(entry.value(QLatin1String("dataSet"))).toObject());
    if (entry.contains(QLatin1String("result")))
        return SoapAnswer::value(standinJsonDatesAsText(entry.value(QLatin1String("result"))));
    return fallbackAnswer(resultType);
}

// The first case whose "when" holds over the call's argument texts (in wire order), else the
// operation; a call that answers without a fault keeps its changes for the run.
SoapAnswer answerAndKeepChanges(StandinServer& server, const QString& file,
                                const QJsonObject& operation, const QVariantList& arguments,
                                const QString& resultType) {
    // When no case applies, the operation's own keys give the answer.
    QJsonObject chosen = operation;
    // Arguments are texts here. A "when" of {"0": 8} matches "8", since matches() reads numeric
    // texts, but a JSON true does not match a text and has to be written as "true".
    for (const QJsonValue& item : operation.value(QLatin1String("cases")).toArray())
        if (SampleArguments::caseApplies(item.toObject().value(QLatin1String("when")).toObject(),
                                         arguments)) {
            chosen = item.toObject();
            // The first match wins, so a narrow case must stand before a broader one.
            break;
        }
    // Built before the changes are applied, so the answer reflects the entry as it was when the
    // call arrived.
    const SoapAnswer answer = answerOf(chosen, resultType);
    // A case with its own changes replaces those of the operation, even with an empty list, which
    // switches them off. A case without the key inherits them.
    const QJsonArray changes = (chosen.contains(QLatin1String("changes")) ? chosen : operation)
                                   .value(QLatin1String("changes"))
                                   .toArray();
    if (answer.kind != SoapAnswer::Kind::Fault && !changes.isEmpty())
        SampleChanges::apply(server, file, changes, arguments);
    return answer;
}

SoapServiceDescription describe(StandinServer& server, const QString& className,
                                const QString& path, const QString& serviceName) {
    SoapServiceDescription service;
    service.path = path;
    service.serviceName = serviceName;
    // The service name is put in lower case, so MyNotes appears as mynotes in the namespace.
    service.targetNamespace =
        QStringLiteral("http://standin.teluma.test/members/%1/").arg(serviceName.toLower());
    service.authorize = MemberDirectory::signedInGuard(server);
    // Both services get the same list, and a tns: type named by resultTypeOf must be declared in
    // it.
    service.types = {
        {QStringLiteral("SubDocument"), {{QStringLiteral("Content"), kString}}},
        {QStringLiteral("ArrayOfSubDocument"),
         {{QStringLiteral("SubDocument"), QStringLiteral("tns:SubDocument"), true}}},
        {QStringLiteral("NoteDocument"),
         {{QStringLiteral("DocumentID"), kInt},
          {QStringLiteral("Title"), kString},
          {QStringLiteral("DateEntered"), kString},
          {QStringLiteral("ExpireDate"), kString},
          {QStringLiteral("SubDocuments"), QStringLiteral("tns:ArrayOfSubDocument")}}},
        {QStringLiteral("ArrayOfNoteDocument"),
         {{QStringLiteral("NoteDocument"), QStringLiteral("tns:NoteDocument"), true}}},
    };
    // className selects the operation table and the sample file alike, and it must be a name that
    // the catalog knows.
    const ServiceCatalog::Entry* entry = ServiceCatalog::find(className);
    const QString file = QStringLiteral("services/") + className;
    // The handlers run long after this function has returned and keep this pointer, so the server
    // must outlive the service.
    StandinServer* owner = &server;
    for (const OperationTable::Operation& operation : entry->operations().operations()) {
        const QString resultType = resultTypeOf(operation.wireName);
        // The handlers capture copies of these values, so they do not depend on the loop variable.
        const QString method = operation.method;
        const QString wireName = operation.wireName;
        const QList<SoapField> inputs = inputsOf(operation);
        service.operations.append(
            {wireName, inputs, resultType,
             [owner, file, method, wireName, resultType, inputs](const SoapCall& call) {
                 // Fetched at each call and not at installation, so the answer follows the data as
                 // it stands at that moment.
                 const QJsonObject operations =
                     owner->data(file).toObject().value(QLatin1String("operations")).toObject();
                 // The wrapper's method name goes first and the wire name second. If neither has
                 // an entry, the value turns into an empty object and the fallback for the result
                 // type answers.
                 const QJsonValue entry = operations.contains(method) ? operations.value(method)
                                                                      : operations.value(wireName);
                 QVariantList arguments;
                 // One text per input, in the order of inputsOf, so the path "0" in a case means
                 // the first wire argument.
                 for (const SoapField& input : inputs)
                     arguments.append(call.text(input.name));
                 return answerAndKeepChanges(*owner, file, entry.toObject(), arguments, resultType);
             }});
    }
    return service;
}
} // namespace

void MemberBookmarksModule::install(StandinServer& server) {
    SoapServiceModule::addService(server, describe(server, QStringLiteral("VeDuzovServices"),
                                                   StandinPaths::VeDuzovService,
                                                   QStringLiteral("VeDuzov")));
    SoapServiceModule::addService(server,
                                  describe(server, QStringLiteral("VeDuzovNotesWebService"),
                                           StandinPaths::NotesService, QStringLiteral("MyNotes")));
}
