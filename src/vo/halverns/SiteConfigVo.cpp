/*
 * Turns a loosely typed row into a typed setting and compares two settings field by field.
 */
#include "vo/halverns/SiteConfigVo.h"

#include "platform/amf/Record.h"

SiteConfigVo SiteConfigVo::fromRow(const QVariant& row) {
    // A row that already is a SiteConfigVo is returned as a copy, without the detour through
    // Record. This lets typed and plain rows share one entry point.
    if (row.metaType() == QMetaType::fromType<SiteConfigVo>())
        return row.value<SiteConfigVo>();
    const Record record = Record::from(row);
    SiteConfigVo vo;
    // toInt() gives 0 for text that is no number, so "12" becomes 12 while "abc" looks like a
    // missing Id.
    vo.m_Id = record.value(QStringLiteral("Id"), 0).toInt();
    vo.m_Key = record.value(QStringLiteral("Key")).toString();
    vo.m_Value = record.value(QStringLiteral("Value")).toString();
    vo.m_ArrayValues = record.value(QStringLiteral("ArrayValues"));
    vo.m_OnDefault = record.value(QStringLiteral("OnDefault"), false).toBool();
    vo.m_DefaultValue = record.value(QStringLiteral("DefaultValue")).toString();
    return vo;
}

bool SiteConfigVo::operator==(const SiteConfigVo& other) const {
    // The && chain stops at the first difference, so the lists are compared only when Id, Key and
    // Value agree.
    return m_Id == other.m_Id && m_Key == other.m_Key && m_Value == other.m_Value &&
           variantDeepEquals(m_ArrayValues, other.m_ArrayValues) &&
           m_OnDefault == other.m_OnDefault && m_DefaultValue == other.m_DefaultValue;
}
