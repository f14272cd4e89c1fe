/*
 * Writes JSON as the inner XML of SOAP results, in two ways. `value` follows the types of the
 * service description, with writeValue and writeField calling each other down through nested
 * types. `dataSet` needs no description: it gathers the columns from the tables, writes them as a
 * schema and then writes the rows. Both share the same rules for simple text and escaping, and
 * both leave out null fields.
 */
#include "soap/SoapFragment.h"

#include <QJsonArray>
#include <cmath>

#include "soap/SoapServiceDescription.h"

namespace {
// Bounds the recursion, as a described type may contain itself. Below this depth a value is
// written as simple text, which is empty for an object or array.
constexpr int kMaxDepth = 32;

// Neither part is escaped here, so `inner` must already be finished XML.
QByteArray element(const QString& name, const QByteArray& inner) {
    const QByteArray tag = name.toUtf8();
    return '<' + tag + '>' + inner + "</" + tag + '>';
}

void writeValue(QByteArray& out, const QJsonValue& value, const QString& type,
                const SoapServiceDescription& service, int depth);

// A null or absent value writes no element at all, while false, 0 and "" do write one.
void writeField(QByteArray& out, const SoapField& field, const QJsonValue& value,
                const SoapServiceDescription& service, int depth) {
    if (value.isNull() || value.isUndefined())
        return;
    // A repeated field writes one element per item: [1, 2] for "Id" gives <Id>1</Id><Id>2</Id>. An
    // empty array writes nothing, and a null item still gets an empty element.
    if (field.repeated && value.isArray()) {
        for (const QJsonValue& item : value.toArray()) {
            QByteArray inner;
            writeValue(inner, item, field.type, service, depth + 1);
            out += element(field.name, inner);
        }
        return;
    }
    QByteArray inner;
    writeValue(inner, value, field.type, service, depth + 1);
    out += element(field.name, inner);
}

// A type the service does not describe is taken as simple and written as text.
void writeValue(QByteArray& out, const QJsonValue& value, const QString& type,
                const SoapServiceDescription& service, int depth) {
    const SoapComplexType* complex = service.type(type);
    if (!complex || depth > kMaxDepth) {
        out += SoapFragment::escaped(SoapFragment::simpleText(value));
        return;
    }
    // An array meeting a complex type means a wrapper around a list: its items go to the first
    // repeated field. For a field "Pets" whose type repeats "Pet", two items give two Pet elements
    // inside one Pets. A type with no repeated field writes nothing.
    if (value.isArray()) {
        for (const SoapField& field : complex->fields)
            if (field.repeated) {
                writeField(out, field, value, service, depth);
                return;
            }
        return;
    }
    // Fields go out in the order the type declares, not that of the JSON, and keys the type does
    // not know are dropped.
    const QJsonObject object = value.toObject();
    for (const SoapField& field : complex->fields)
        writeField(out, field, object.value(field.name), service, depth);
}

// Guesses a schema type from one cell: 5 and 5.0 give int, 3000000000 gives long and 2.5 gives
// double. What is neither boolean nor number counts as string.
QString columnType(const QJsonValue& value) {
    if (value.isBool())
        return QStringLiteral("boolean");
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (number == std::floor(number))
            return std::fabs(number) < 2147483648.0 ? QStringLiteral("int")
                                                    : QStringLiteral("long");
        return QStringLiteral("double");
    }
    return QStringLiteral("string");
}
} // namespace

QByteArray SoapFragment::escaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

// Null, arrays and objects give "".
QString SoapFragment::simpleText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Whole numbers below 1e15 are written as plain digits, well inside what qint64 holds.
        if (number == std::floor(number) && std::fabs(number) < 1e15)
            return QString::number(qint64(number));
        // Seventeen digits bring back the same double when read, at the price of longer text: 0.1
        // becomes 0.10000000000000001.
        return QString::number(number, 'g', 17);
    }
    case QJsonValue::String:
        return value.toString();
    default:
        return {};
    }
}

// Returns only the content; the element around it is left to the caller.
QByteArray SoapFragment::value(const QJsonValue& value, const QString& type,
                               const SoapServiceDescription& service) {
    QByteArray out;
    writeValue(out, value, type, service, 0);
    return out;
}

// Works in two passes, because the schema stands before the rows and must name columns that may
// first appear in a late row.
QByteArray SoapFragment::dataSet(const QJsonObject& tables, const QString& dataSetName) {
    struct Table {
        QString name;
        QStringList columns;
        QHash<QString, QString> types;
        QJsonArray rows;
    };
    QList<Table> list;
    // QJsonObject walks its keys in sorted order, so tables come out by name and not as written in
    // the source.
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        Table table;
        table.name = it.key();
        QJsonObject declaredTypes;
        if (it.value().isObject()) {
            table.rows = it.value().toObject().value(QStringLiteral("Rows")).toArray();
            declaredTypes = it.value().toObject().value(QStringLiteral("Columns")).toObject();
            // Declared columns come first and keep their declared type, even if no row fills them.
            for (auto column = declaredTypes.begin(); column != declaredTypes.end(); ++column) {
                table.columns.append(column.key());
                table.types.insert(column.key(), column.value().toString());
            }
        } else {
            table.rows = it.value().toArray();
        }
        for (const QJsonValue& row : std::as_const(table.rows)) {
            const QJsonObject cells = row.toObject();
            for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
                // The first cell that is not null sets an undeclared column's type, and later rows
                // do not change it. A column that is null in every row stays out of the schema.
                if (table.columns.contains(cell.key()) || cell.value().isNull())
                    continue;
                table.columns.append(cell.key());
                table.types.insert(cell.key(), columnType(cell.value()));
            }
        }
        list.append(table);
    }

    const QByteArray setName = escaped(dataSetName);
    QByteArray out;
    out += "<xs:schema id=\"" + setName +
           "\" xmlns=\"\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:msdata=\"urn:schemas-microsoft-com:xml-msdata\">";
    out += "<xs:element name=\"" + setName +
           "\" msdata:IsDataSet=\"true\" msdata:UseCurrentLocale=\"true\"><xs:complexType>"
           "<xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\">";
    for (const Table& table : list) {
        out += "<xs:element name=\"" + escaped(table.name) + "\"><xs:complexType><xs:sequence>";
        // minOccurs="0" is what allows rows to leave out their null cells.
        for (const QString& column : table.columns)
            out += "<xs:element name=\"" + escaped(column) +
                   "\" type=\"xs:" + escaped(table.types.value(column)) + "\" minOccurs=\"0\"/>";
        out += "</xs:sequence></xs:complexType></xs:element>";
    }
    out += "</xs:choice></xs:complexType></xs:element></xs:schema>";
    out += "<diffgr:diffgram xmlns:msdata=\"urn:schemas-microsoft-com:xml-msdata\" "
           "xmlns:diffgr=\"urn:schemas-microsoft-com:xml-diffgram-v1\">";
    // The empty xmlns takes the rows out of any default namespace around them, matching the schema
    // above, which has no target namespace.
    out += '<' + setName + " xmlns=\"\">";
    for (const Table& table : list) {
        const QByteArray tableName = escaped(table.name);
        int index = 0;
        for (const QJsonValue& row : table.rows) {
            // Ids count from 1 and rowOrder from 0, both starting again for each table: the first
            // row of "Clients" is Clients1 with order 0.
            out += '<' + tableName + " diffgr:id=\"" + tableName + QByteArray::number(index + 1) +
                   "\" msdata:rowOrder=\"" + QByteArray::number(index) + "\">";
            const QJsonObject cells = row.toObject();
            // Cells follow the column list and not the row's own keys, because the schema declares
            // them as a sequence.
            for (const QString& column : table.columns) {
                const QJsonValue cell = cells.value(column);
                if (!cell.isNull() && !cell.isUndefined())
                    out += element(column, escaped(simpleText(cell)));
            }
            out += "</" + tableName + '>';
            ++index;
        }
    }
    out += "</" + setName + "></diffgr:diffgram>";
    return out;
}
