#pragma once

#include <QMetaType>
#include <QVariant>

// The drill-down of the patient and client e-mail statistics.
struct ReportParamVo {
    Q_GADGET
    Q_PROPERTY(int Level MEMBER Level)
    Q_PROPERTY(QVariant Filter MEMBER Filter)
public:
    int Level = 0;
    QVariant Filter;
};

Q_DECLARE_METATYPE(ReportParamVo)
