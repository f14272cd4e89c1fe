#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>

// The values a wrapper takes from the signed-in session when it completes arguments.
struct SessionValues {
    double hospitalKey = qQNaN();
    QString username;
    QVariant memberId;
    QVariant userNumber;
    QString firstName;
    QString lastName;
};

// The declared type of a wrapper parameter; a value is converted to it before it travels.
enum class ArgType { Int, UInt, Real, Text, Bool, List, Any };

// A last, odd rewrite of one operation's wire name and arguments.
using WireAdjust = void (*)(QString& wireName, QVariantList& arguments);

// One row of a wrapper's table, written in a small notation:
//   params: "name:T[flags][=default] ..."  T = i int32, u uint32, d real, s text, b Boolean,
//           l list, a any record or value (travels whole, or spread by "name.Field" in wire).
//           flags: h  -1 stands for the selected hospital (and -1 is the default),
//                  m  -1 stands for the signed-in member id,
//                  t  the hospital key that replaces -1 is cut to an integer first,
//                  z  a null counts as missing, so the default applies.
//           defaults: -1, 0, 5, true, false, null, [], "text", $user
//   wire:   the arguments in wire order (empty: the params in their order): a param name,
//           "param.Field" of a record, $hosp (key as int32), $hospKey (key as real), $user,
//           $member, $userNumber, $first, $last, or a literal #-1, #0, #true, #"", #page100.
struct OperationDef {
    const char* method;
    const char* params = "";
    const char* wire = nullptr;
    const char* wireName = nullptr;
    int channel = 0;
    WireAdjust adjust = nullptr;
    const char* alternateWireName = nullptr;
};

class OperationTable {
public:
    struct Value {
        enum class Kind { Param, Field, Literal, Session };
        Kind kind = Kind::Literal;
        int param = -1;
        QString field;
        QVariant literal;
        QString session;
    };
    struct Param {
        QString name;
        ArgType type = ArgType::Any;
        bool hospital = false;
        bool cutHospital = false;
        bool member = false;
        bool nullIsMissing = false;
        bool hasDefault = false;
        Value defaultValue;
    };
    struct Operation {
        QString method;
        QString wireName;
        QStringList wireNames; // every name the operation may go out under
        int channel = 0;
        QList<Param> params;
        QList<Value> wire;
        WireAdjust adjust = nullptr;
    };

    OperationTable(std::initializer_list<OperationDef> rows);
    // Rows gathered from several lists (twin wrappers share the rows of their like requests).
    explicit OperationTable(const QList<OperationDef>& rows);

    const Operation* find(const QString& method) const;
    QStringList methodNames() const { return m_order; }
    const QList<Operation>& operations() const { return m_operations; }
    // Notation errors, found when the table is built; a sound table has none.
    QStringList problems() const { return m_problems; }

    // The wire arguments of one call: defaults, session values, conversions and order.
    QVariantList wireArguments(const Operation& operation, const QList<class Arg>& args,
                               const SessionValues& session) const;

    // Conversions as the servers' typed parameters make them.
    static QVariant convert(ArgType type, const QVariant& value);
    static qint32 toInt32(const QVariant& value);
    static quint32 toUInt32(const QVariant& value);
    static double toReal(const QVariant& value);
    static bool toBoolean(const QVariant& value);
    // A null text, a null pointer or an empty variant.
    static bool isNullValue(const QVariant& value);
    // A field of a typed value object, an untyped record or a map.
    static QVariant fieldOf(const QVariant& record, const QString& field);
    static QVariant sessionValue(const QString& name, const SessionValues& session);
    // The form a value travels in: value objects become typed records (under their class
    // alias) whose unset texts are nulls, inside lists and records too.
    static QVariant wireForm(const QVariant& value, int depth = 0);

private:
    bool parse(const OperationDef& row, Operation& operation, QString& problem) const;
    bool parseValue(const QString& text, const QList<Param>& params, Value& value) const;
    QVariant evaluate(const Value& value, const QVariantList& params,
                      const SessionValues& session) const;

    QList<Operation> m_operations;
    QHash<QString, int> m_index;
    QStringList m_order;
    QStringList m_problems;
};
