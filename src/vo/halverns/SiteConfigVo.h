/*
 * Holds one setting row as a value with getters and setters that are also published as Qt
 * properties. Plain rows enter through fromRow(), after which the fields have fixed types, apart
 * from the list, which stays a QVariant. Both the chosen text and the default text travel along,
 * so the reader of a row decides between them.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// One web-site setting row of a hospital.
class SiteConfigVo {
    Q_GADGET
    Q_PROPERTY(int Id READ Id WRITE setId)
    Q_PROPERTY(QString Key READ Key WRITE setKey)
    Q_PROPERTY(QString Value READ Value WRITE setValue)
    Q_PROPERTY(QVariant ArrayValues READ ArrayValues WRITE setArrayValues)
    Q_PROPERTY(bool OnDefault READ OnDefault WRITE setOnDefault)
    Q_PROPERTY(QString DefaultValue READ DefaultValue WRITE setDefaultValue)
public:
    int Id() const { return m_Id; }
    void setId(int value) { m_Id = value; }
    QString Key() const { return m_Key; }
    void setKey(const QString& value) { m_Key = value; }
    QString Value() const { return m_Value; }
    void setValue(const QString& value) { m_Value = value; }
    // A list of texts, or none.
    QVariant ArrayValues() const { return m_ArrayValues; }
    // Takes any QVariant unchecked; the caller must pass a list of texts or an invalid QVariant.
    void setArrayValues(const QVariant& value) { m_ArrayValues = value; }
    bool OnDefault() const { return m_OnDefault; }
    // Sets the flag only. Value and DefaultValue stay as they are.
    void setOnDefault(bool value) { m_OnDefault = value; }
    QString DefaultValue() const { return m_DefaultValue; }
    void setDefaultValue(const QString& value) { m_DefaultValue = value; }

    // Copies the six fields of a server row; missing ones keep their defaults.
    static SiteConfigVo fromRow(const QVariant& row);

    // Qt 6 also uses this operator when two QVariants that hold rows are compared, so a new field
    // must be added to it or changes there go unnoticed.
    bool operator==(const SiteConfigVo& other) const;

private:
    // Also the result of fromRow() for a row without an Id, so 0 does not prove that a row was
    // read.
    int m_Id = 0;
    QString m_Key;
    QString m_Value;
    QVariant m_ArrayValues;
    bool m_OnDefault = false;
    QString m_DefaultValue;
};

Q_DECLARE_METATYPE(SiteConfigVo)
