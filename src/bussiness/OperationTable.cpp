/*
 * Turns rows of a small text notation into operations once, at construction, and then builds the
 * argument list of each call from them. A call passes through two stages: the positional arguments
 * are completed with defaults and session values and converted to their declared types, then the
 * wire order picks from these, from record fields, literals and the session. Value objects are
 * unfolded into records last. The wire name, channel and adjust function are only stored here for
 * the caller to use. A row that cannot be read is left out and noted among the problems.
 */
#include "bussiness/OperationTable.h"

#include <QLocale>
#include <QMetaProperty>
#include <QObject>
#include <QSequentialIterable>
#include <cmath>

#include "bussiness/Arg.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/Record.h"
#include "vo/PaginationParam.h"

namespace {
// Integer conversion of the servers' typed parameters: fraction cut, wrapped to 32 bits,
// anything that is not a finite number gives 0.
quint32 wrapToUInt32(double number) {
    // This test has to come first: fmod of an infinity is NaN, and casting NaN to an integer is
    // undefined.
    if (!std::isfinite(number))
        return 0;
    const double truncated = std::trunc(number);
    // fmod keeps the sign of its dividend, so negatives are moved up by 2^32: -1 gives 4294967295,
    // and 4294967298.5 is cut to 4294967298 and gives 2.
    const double wrapped = std::fmod(truncated, 4294967296.0);
    return static_cast<quint32>(
        static_cast<qint64>(wrapped < 0 ? wrapped + 4294967296.0 : wrapped));
}

// Booleans and texts are not numbers here. The search for the -1 placeholder in wireArguments
// relies on this, so the text "-1" in a text parameter travels as it is.
bool isNumberType(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// A null stays null rather than becoming an empty list, and a single value that is no sequence is
// returned as it came, not wrapped in a list.
QVariant toList(const QVariant& value) {
    if (OperationTable::isNullValue(value))
        return QVariant();
    if (value.typeId() == QMetaType::QVariantList)
        return value;
    if (value.typeId() == QMetaType::QStringList) {
        QVariantList items;
        for (const QString& text : value.toStringList())
            items.append(text);
        return items;
    }
    // Text and bytes are kept out so that they stay whole instead of being split into their
    // elements.
    if (value.canConvert<QSequentialIterable>() && value.typeId() != QMetaType::QString &&
        value.typeId() != QMetaType::QByteArray) {
        QVariantList items;
        const QSequentialIterable iterable = value.value<QSequentialIterable>();
        for (const QVariant& item : iterable)
            items.append(item);
        return items;
    }
    return value;
}
} // namespace

OperationTable::OperationTable(std::initializer_list<OperationDef> rows)
    : OperationTable(QList<OperationDef>(rows)) {}

// One bad row does not stop the others: it is noted under its method name and skipped, and the
// rest of the table stays usable.
OperationTable::OperationTable(const QList<OperationDef>& rows) {
    for (const OperationDef& row : rows) {
        Operation operation;
        QString problem;
        if (!parse(row, operation, problem)) {
            m_problems.append(
                QStringLiteral("%1: %2").arg(QString::fromLatin1(row.method), problem));
            continue;
        }
        // The first row of a method wins; a later one is only reported.
        if (m_index.contains(operation.method)) {
            m_problems.append(QStringLiteral("%1: listed twice").arg(operation.method));
            continue;
        }
        // The index is the size before the append, which is the place the operation is about to
        // take. Rejected rows use up no number, so it can differ from the row's place in the list.
        m_index.insert(operation.method, m_operations.size());
        m_order.append(operation.method);
        m_operations.append(operation);
    }
}

// The pointer leads into m_operations, which is filled only during construction, so it holds as
// long as the table does. A row that was rejected gives nullptr, just like an unknown method.
const OperationTable::Operation* OperationTable::find(const QString& method) const {
    const auto it = m_index.constFind(method);
    return it == m_index.constEnd() ? nullptr : &m_operations[*it];
}

// Fills the operation as it reads, so after a false return it is half built and must be thrown
// away. Parameters are read before the wire order, because wire tokens are resolved to parameter
// positions.
bool OperationTable::parse(const OperationDef& row, Operation& operation, QString& problem) const {
    operation.method = QString::fromLatin1(row.method);
    operation.wireName = row.wireName ? QString::fromLatin1(row.wireName) : operation.method;
    operation.wireNames = {operation.wireName};
    if (row.alternateWireName)
        operation.wireNames.append(QString::fromLatin1(row.alternateWireName));
    operation.channel = row.channel;
    operation.adjust = row.adjust;

    // Spaces separate the parameters, so a default text cannot contain one.
    const QStringList paramTokens =
        QString::fromLatin1(row.params).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& token : paramTokens) {
        Param param;
        const int colon = token.indexOf(QLatin1Char(':'));
        if (colon <= 0 || colon + 1 >= token.size()) {
            problem = QStringLiteral("parameter '%1' has no type").arg(token);
            return false;
        }
        param.name = token.left(colon);
        const int equals = token.indexOf(QLatin1Char('='), colon);
        // For "id:ih=5" the colon is at 2 and the equals sign at 5, so two characters are taken,
        // "ih"; the default is what follows, "5". Without an equals sign the length -1 takes the
        // rest of the token.
        const QString typeAndFlags = token.mid(colon + 1, equals < 0 ? -1 : equals - colon - 1);
        switch (typeAndFlags.at(0).toLatin1()) {
        case 'i':
            param.type = ArgType::Int;
            break;
        case 'u':
            param.type = ArgType::UInt;
            break;
        case 'd':
            param.type = ArgType::Real;
            break;
        case 's':
            param.type = ArgType::Text;
            break;
        case 'b':
            param.type = ArgType::Bool;
            break;
        case 'l':
            param.type = ArgType::List;
            break;
        case 'a':
            param.type = ArgType::Any;
            break;
        default:
            problem = QStringLiteral("parameter '%1' has an unknown type").arg(token);
            return false;
        }
        // Flags may be combined in any order. The t flag has an effect only together with h.
        for (const QChar flag : typeAndFlags.mid(1)) {
            if (flag == QLatin1Char('h'))
                param.hospital = true;
            else if (flag == QLatin1Char('m'))
                param.member = true;
            else if (flag == QLatin1Char('t'))
                param.cutHospital = true;
            else if (flag == QLatin1Char('z'))
                param.nullIsMissing = true;
            else {
                problem = QStringLiteral("parameter '%1' has an unknown flag").arg(token);
                return false;
            }
        }
        // The h flag brings its own default of -1. It is set before the written default is read,
        // so "id:dh=0" sends 0 for a missing argument while a passed -1 still stands for the
        // selected hospital.
        if (param.hospital) {
            param.hasDefault = true;
            param.defaultValue.literal = -1;
        }
        if (equals >= 0) {
            param.hasDefault = true;
            // The default is tried as a literal first, then as written: "5" is read as "#5", while
            // "$user" fails as "#$user" and is then found as a session name. The empty parameter
            // list keeps a default from referring to another parameter.
            if (!parseValue(QLatin1Char('#') + token.mid(equals + 1), {}, param.defaultValue) &&
                !parseValue(token.mid(equals + 1), {}, param.defaultValue)) {
                problem = QStringLiteral("parameter '%1' has a bad default").arg(token);
                return false;
            }
        }
        operation.params.append(param);
    }

    // Only a null wire text means the parameters in their order. An empty text gives an operation
    // that sends no arguments.
    if (!row.wire) {
        for (int i = 0; i < operation.params.size(); ++i) {
            Value value;
            value.kind = Value::Kind::Param;
            value.param = i;
            operation.wire.append(value);
        }
        return true;
    }
    const QStringList wireTokens =
        QString::fromLatin1(row.wire).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& token : wireTokens) {
        Value value;
        if (!parseValue(token, operation.params, value)) {
            problem = QStringLiteral("wire argument '%1' is unknown").arg(token);
            return false;
        }
        operation.wire.append(value);
    }
    return true;
}

bool OperationTable::parseValue(const QString& text, const QList<Param>& params,
                                Value& value) const {
    // These names must match the ones sessionValue answers: a name missing here makes its row
    // fail, and one missing there would travel as null.
    static const QStringList sessionNames = {
        QStringLiteral("$hosp"),   QStringLiteral("$hospKey"),    QStringLiteral("$user"),
        QStringLiteral("$member"), QStringLiteral("$userNumber"), QStringLiteral("$first"),
        QStringLiteral("$last")};
    if (text.startsWith(QLatin1Char('$'))) {
        if (!sessionNames.contains(text))
            return false;
        // Only the name is kept. The value is looked up at each call, so a table can be built
        // before anyone has signed in.
        value.kind = Value::Kind::Session;
        value.session = text;
        return true;
    }
    if (text.startsWith(QLatin1Char('#'))) {
        const QString literal = text.mid(1);
        value.kind = Value::Kind::Literal;
        bool isNumber = false;
        // Only whole numbers in the int range count as numbers; "#2.5" matches none of the forms
        // below and is refused.
        const int number = literal.toInt(&isNumber);
        if (isNumber)
            value.literal = number;
        else if (literal == QLatin1String("true") || literal == QLatin1String("false"))
            value.literal = literal == QLatin1String("true");
        else if (literal == QLatin1String("null"))
            value.literal = QVariant();
        else if (literal == QLatin1String("[]"))
            value.literal = QVariantList();
        else if (literal == QLatin1String("page100"))
            value.literal = QVariant::fromValue(PaginationParam{1, 100});
        else if (literal.size() >= 2 && literal.startsWith(QLatin1Char('"')) &&
                 literal.endsWith(QLatin1Char('"')))
            value.literal = literal.size() == 2 ? QString(0, QChar()) // empty, not null
                                                : literal.mid(1, literal.size() - 2);
        else
            return false;
        return true;
    }
    // Only the first dot divides: "pet.Name" is the field Name of the parameter pet. The parameter
    // is stored by position, so a call needs no search by name.
    const int dot = text.indexOf(QLatin1Char('.'));
    const QString name = dot < 0 ? text : text.left(dot);
    for (int i = 0; i < params.size(); ++i) {
        if (params[i].name != name)
            continue;
        value.kind = dot < 0 ? Value::Kind::Param : Value::Kind::Field;
        value.param = i;
        value.field = dot < 0 ? QString() : text.mid(dot + 1);
        return true;
    }
    return false;
}

// Arguments beyond the declared parameters are ignored, and absent ones at the end count as
// missing.
QVariantList OperationTable::wireArguments(const Operation& operation, const QList<Arg>& args,
                                           const SessionValues& session) const {
    QVariantList params;
    for (int i = 0; i < operation.params.size(); ++i) {
        const Param& param = operation.params[i];
        const Arg arg = i < args.size() ? args[i] : Arg();
        // An explicit null is normally a value of its own and does not bring in the default; the z
        // flag changes that.
        const bool missing = arg.isMissing() || (param.nullIsMissing && isNullValue(arg.value()));
        QVariant value;
        // Without a default, a missing real becomes NaN, which sets it apart from an explicit
        // null, converted to 0. Other missing types go on as an empty variant, which convert turns
        // into 0, false or null.
        if (missing && param.hasDefault)
            value = evaluate(param.defaultValue, {}, session);
        else if (missing && param.type == ArgType::Real)
            value = qQNaN();
        else if (!missing)
            value = arg.value();
        value = convert(param.type, value);
        // Tested after the conversion, so the text "-1" given for an integer parameter is also
        // replaced. With a key of 12.7, a real parameter gets 12.7, or 12 with the t flag. A key
        // still at NaN stays NaN in a real parameter, but t makes it 0.
        if (param.hospital && isNumberType(value) && value.toDouble() == -1)
            value = convert(param.type, param.cutHospital ? QVariant(toInt32(session.hospitalKey))
                                                          : QVariant(session.hospitalKey));
        if (param.member && isNumberType(value) && value.toDouble() == -1)
            value = convert(param.type, session.memberId);
        params.append(value);
    }
    // The wire list is separate from the parameters, so a parameter may be left out, repeated, or
    // spread over several arguments by its fields.
    QVariantList wire;
    for (const Value& value : operation.wire)
        wire.append(wireForm(evaluate(value, params, session)));
    return wire;
}

QVariant OperationTable::evaluate(const Value& value, const QVariantList& params,
                                  const SessionValues& session) const {
    switch (value.kind) {
    case Value::Kind::Param:
        return params.value(value.param);
    case Value::Kind::Field: {
        const QVariant field = fieldOf(params.value(value.param), value.field);
        // An unset text field becomes an empty variant, so it travels as a null and not as a text.
        return isNullValue(field) ? QVariant() : field;
    }
    case Value::Kind::Literal:
        return value.literal;
    case Value::Kind::Session:
        return sessionValue(value.session, session);
    }
    return QVariant();
}

// With a key of 12.7, $hosp gives the integer 12 and $hospKey the real 12.7. Names that are null
// texts are given as empty variants.
QVariant OperationTable::sessionValue(const QString& name, const SessionValues& session) {
    if (name == QLatin1String("$hosp"))
        return toInt32(session.hospitalKey);
    if (name == QLatin1String("$hospKey"))
        return session.hospitalKey;
    if (name == QLatin1String("$user"))
        return session.username.isNull() ? QVariant() : QVariant(session.username);
    if (name == QLatin1String("$member"))
        return session.memberId;
    if (name == QLatin1String("$userNumber"))
        return toInt32(session.userNumber);
    if (name == QLatin1String("$first"))
        return session.firstName.isNull() ? QVariant() : QVariant(session.firstName);
    if (name == QLatin1String("$last"))
        return session.lastName.isNull() ? QVariant() : QVariant(session.lastName);
    return QVariant();
}

QVariant OperationTable::convert(ArgType type, const QVariant& value) {
    switch (type) {
    case ArgType::Int:
        return toInt32(value);
    case ArgType::UInt:
        return toUInt32(value);
    case ArgType::Real:
        return toReal(value);
    case ArgType::Bool:
        return toBoolean(value);
    case ArgType::Text:
        if (isNullValue(value))
            return QVariant();
        // The shortest form that reads back as the same number is used, so 5.0 becomes "5" and 0.1
        // stays "0.1".
        if (value.typeId() == QMetaType::Double)
            return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        if (value.typeId() == QMetaType::Bool)
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        return value.toString();
    case ArgType::List:
        return toList(value);
    case ArgType::Any:
        return value;
    }
    return value;
}

// The upper half of the unsigned range becomes negative: 3000000000 gives -1294967296.
qint32 OperationTable::toInt32(const QVariant& value) {
    return static_cast<qint32>(toUInt32(value));
}

quint32 OperationTable::toUInt32(const QVariant& value) {
    if (isNullValue(value))
        return 0;
    // Integers are cut to their low 32 bits directly, because a detour through double would round
    // large ones: 9007199254740993 gives 1 here, but would give 0 after rounding to
    // 9007199254740992.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return static_cast<quint32>(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return static_cast<quint32>(value.toULongLong());
    default:
        // Reals, texts and everything else go through toReal; a text such as "abc" becomes NaN
        // there and so 0 here.
        return wrapToUInt32(toReal(value));
    }
}

// Null and blank text give 0, but text that is not wholly a number gives NaN: " 7.5 " is 7.5 and
// "12x" is NaN. Lists and records give NaN too.
double OperationTable::toReal(const QVariant& value) {
    if (isNullValue(value))
        return 0;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    if (isNumberType(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return 0;
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok ? number : qQNaN();
    }
    return qQNaN();
}

bool OperationTable::toBoolean(const QVariant& value) {
    if (isNullValue(value))
        return false;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (isNumberType(value)) {
        const double number = value.toDouble();
        return number != 0 && !std::isnan(number);
    }
    // Any text with characters in it is true, even "false" and "0".
    if (value.typeId() == QMetaType::QString)
        return !value.toString().isEmpty();
    // What is left, such as lists and records, is true even when empty.
    return true;
}

bool OperationTable::isNullValue(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return true;
    // QVariant::isNull does not look into the text it holds, so a null QString needs its own test.
    // An empty text that is not null does not count as null.
    return value.typeId() == QMetaType::QString && value.toString().isNull();
}

// Works on copies, so the caller's lists and objects stay unchanged.
QVariant OperationTable::wireForm(const QVariant& value, int depth) {
    if (depth > 32)
        return value; // deeper than any request record; leave it to the encoder
    if (value.typeId() == QMetaType::QVariantList) {
        QVariantList items = value.toList();
        for (QVariant& item : items)
            item = wireForm(item, depth + 1);
        return items;
    }
    const QMetaType type = value.metaType();
    // Numbers, texts, maps and pointers to objects have no gadget to unfold and pass through as
    // they are.
    if (!(type.flags() & QMetaType::IsGadget) || !type.metaObject())
        return value;
    const QMetaObject* meta = type.metaObject();
    Record record(ClassAliasRegistry::aliasOf(value));
    // Starting at propertyOffset takes the properties the class declares itself, in their order.
    // Null ones are set as well, so the record keeps a place for each of them.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant field = property.readOnGadget(value.constData());
        record.set(QString::fromLatin1(property.name()),
                   isNullValue(field) ? QVariant() : wireForm(field, depth + 1));
    }
    // Has to follow the loop, since it takes the record's size at this moment.
    record.setSealedCount(record.size());
    return QVariant::fromValue(record);
}

// Tries untyped records and maps before the meta-object kinds. A name that a map, gadget or object
// does not know gives an empty variant, not an error.
QVariant OperationTable::fieldOf(const QVariant& record, const QString& field) {
    if (Record::isRecord(record))
        return Record::from(record).value(field);
    if (record.typeId() == QMetaType::QVariantMap)
        return record.toMap().value(field);
    const QMetaType type = record.metaType();
    const QMetaObject* meta = type.metaObject();
    // Plain values such as numbers and texts have no meta-object and so no fields.
    if (!meta)
        return QVariant();
    const QByteArray name = field.toLatin1();
    if (type.flags() & QMetaType::IsGadget) {
        const int index = meta->indexOfProperty(name.constData());
        return index < 0 ? QVariant() : meta->property(index).readOnGadget(record.constData());
    }
    if (type.flags() & QMetaType::PointerToGadget) {
        // The variant holds the pointer itself, so constData is the address of that pointer and
        // one dereference leads to the gadget.
        const void* gadget = *static_cast<void* const*>(record.constData());
        const int index = meta->indexOfProperty(name.constData());
        return index < 0 || !gadget ? QVariant() : meta->property(index).readOnGadget(gadget);
    }
    if (type.flags() & QMetaType::PointerToQObject) {
        const QObject* object = record.value<QObject*>();
        // Unlike the gadget branches, QObject::property also finds properties added at run time.
        return object ? object->property(name.constData()) : QVariant();
    }
    return QVariant();
}
