/*
 * Turns an element that carries a schema and a diffgram into a Record of tables. read() first
 * collects the declared tables through tablesOf() and columnsOf(), then walks the rows once, sends
 * each to its table by element name and lets rowOf() turn its cells into typed values. The typeOf
 * index has to be filled before the first row is read, because rowOf() takes a cell's type from
 * there and not from the column list.
 */
#include "platform/soap/DataSetReader.h"

#include <QHash>

#include "platform/amf/Record.h"
#include "platform/soap/SoapNamespaces.h"
#include "platform/soap/SoapValues.h"
#include "platform/soap/XmlElement.h"

namespace {
struct Column {
    QString name;
    QString type;
};
// Built in two steps: tablesOf() sets the name and columns, and read() fills typeOf and rows. A
// table known only from its rows has no columns and an empty typeOf, so its cells are read as
// strings.
struct Table {
    QString name;
    QList<Column> columns;
    QVariantList rows;
    QHash<QString, QString> typeOf; // column name -> type; the last column of a name wins
};

bool isSchema(const XmlElement& element, const char* name) {
    return element.is(SoapNamespaces::XmlSchema, QString::fromLatin1(name));
}

// The column elements of a table declaration: complexType > sequence|all|choice > element.
QList<Column> columnsOf(const XmlElement& tableElement) {
    QList<Column> columns;
    const XmlElement* complex =
        tableElement.child(SoapNamespaces::XmlSchema, QStringLiteral("complexType"));
    if (!complex)
        return columns;
    for (const XmlElement& group : complex->children()) {
        if (!isSchema(group, "sequence") && !isSchema(group, "all") && !isSchema(group, "choice"))
            continue;
        for (const XmlElement& column : group.children()) {
            if (!isSchema(column, "element"))
                continue;
            // Only the local part of the type name is kept. The base of an inline simpleType
            // restriction takes the place of the type attribute: a column restricted from "xs:int"
            // has the type "int". When neither gives a name, the column counts as a string.
            QString type = column.resolveQName(column.attribute(QStringLiteral("type"))).second;
            if (const XmlElement* simple =
                    column.child(SoapNamespaces::XmlSchema, QStringLiteral("simpleType")))
                if (const XmlElement* restriction =
                        simple->child(SoapNamespaces::XmlSchema, QStringLiteral("restriction")))
                    type = restriction->resolveQName(restriction->attribute(QStringLiteral("base")))
                               .second;
            columns.append({column.attribute(QStringLiteral("name")),
                            type.isEmpty() ? QStringLiteral("string") : type});
        }
    }
    return columns;
}

// The tables the schema declares: the data-set element's choice (or sequence) of elements.
QList<Table> tablesOf(const XmlElement& schema) {
    // The first element stands in until one marked IsDataSet="true" replaces it. The loop does not
    // stop there, so of several marked elements the last is used.
    const XmlElement* dataSet = nullptr;
    for (const XmlElement& element : schema.children()) {
        if (!isSchema(element, "element"))
            continue;
        if (!dataSet || element.attributeNs(SoapNamespaces::MsData, QStringLiteral("IsDataSet")) ==
                            QLatin1String("true"))
            dataSet = &element;
    }
    QList<Table> tables;
    if (!dataSet)
        return tables;
    const XmlElement* complex =
        dataSet->child(SoapNamespaces::XmlSchema, QStringLiteral("complexType"));
    if (!complex)
        return tables;
    // The group's own name is not checked here, unlike in columnsOf(); what counts is that its
    // children are schema elements.
    for (const XmlElement& group : complex->children())
        for (const XmlElement& table : group.children())
            if (isSchema(table, "element"))
                tables.append({table.attribute(QStringLiteral("name")), columnsOf(table), {}, {}});
    return tables;
}

// A cell the schema does not declare is read as a string. A nil cell is still set, with an invalid
// QVariant, so the row keeps the field.
QVariant rowOf(const XmlElement& rowElement, const Table* table) {
    Record row;
    for (const XmlElement& cell : rowElement.children()) {
        const QString type = table ? table->typeOf.value(cell.name(), QStringLiteral("string"))
                                   : QStringLiteral("string");
        if (cell.attributeNs(SoapNamespaces::XmlSchemaInstance, QStringLiteral("nil")) ==
            QLatin1String("true"))
            row.set(cell.name(), QVariant());
        else
            row.set(cell.name(), SoapValues::fromText(cell.text(), type));
    }
    return QVariant::fromValue(row);
}
} // namespace

bool DataSetReader::isDataSet(const XmlElement& element) {
    // Both children are needed: an element with a schema alone is not taken for a data set and is
    // decoded in the ordinary way.
    return element.child(SoapNamespaces::XmlSchema, QStringLiteral("schema")) &&
           element.child(SoapNamespaces::DiffGram, QStringLiteral("diffgram"));
}

QVariant DataSetReader::read(const XmlElement& element) {
    QList<Table> tables;
    if (const XmlElement* schema =
            element.child(SoapNamespaces::XmlSchema, QStringLiteral("schema")))
        tables = tablesOf(*schema);

    if (const XmlElement* diffgram =
            element.child(SoapNamespaces::DiffGram, QStringLiteral("diffgram"))) {
        // The first child that is not a diffgram section is the data set element.
        for (const XmlElement& dataSet : diffgram->children()) {
            if (dataSet.ns() == SoapNamespaces::DiffGram)
                continue;
            // Looked up by name: an answer may hold many rows, and many tables.
            QHash<QString, qsizetype> byName;
            for (qsizetype i = 0; i < tables.size(); ++i) {
                byName.insert(tables.at(i).name, i); // the last table of a name wins
                for (const Column& column : std::as_const(tables.at(i).columns))
                    tables[i].typeOf.insert(column.name, column.type);
            }
            for (const XmlElement& rowElement : dataSet.children()) {
                auto found = byName.constFind(rowElement.name());
                if (found == byName.constEnd()) {
                    // A row may name a table the schema does not declare. With two declared
                    // tables, the first "Extra" row adds one at index 2, and later "Extra" rows
                    // find it there.
                    tables.append({rowElement.name(), {}, {}, {}});
                    found = byName.insert(rowElement.name(), tables.size() - 1);
                }
                // The reference is taken only after a possible append, which may move the list's
                // items. For the same reason byName holds indexes and not pointers.
                Table& table = tables[found.value()];
                table.rows.append(rowOf(rowElement, &table));
            }
            break;
        }
    }

    // Tables met only in the rows come after the declared ones in the list and get an empty
    // Columns list.
    Record byName;
    for (const Table& table : tables) {
        Record entry;
        QVariantList columnNames;
        for (const Column& column : table.columns)
            columnNames.append(column.name);
        entry.set(QStringLiteral("Columns"), columnNames);
        entry.set(QStringLiteral("Rows"), table.rows);
        byName.set(table.name, QVariant::fromValue(entry));
    }
    Record dataSet;
    dataSet.set(QStringLiteral("Tables"), QVariant::fromValue(byName));
    return QVariant::fromValue(dataSet);
}
