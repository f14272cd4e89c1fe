/*
 * Carries the date choice of a report as one value, with a separate field for each kind of
 * selection, beside the drill-down level and filter.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// The date selection of a web-site report.
struct ReportDateParamVo {
    Q_GADGET
    Q_PROPERTY(QString Option MEMBER Option)
    Q_PROPERTY(int Level MEMBER Level)
    Q_PROPERTY(QVariant Filter MEMBER Filter)
    Q_PROPERTY(int RangeValue MEMBER RangeValue)
    Q_PROPERTY(int ExactDayValue MEMBER ExactDayValue)
    Q_PROPERTY(int ExactWeekValue MEMBER ExactWeekValue)
    Q_PROPERTY(int ExactMonthValue MEMBER ExactMonthValue)
    Q_PROPERTY(int ExactYearValue MEMBER ExactYearValue)
    Q_PROPERTY(QString CustomStartDate MEMBER CustomStartDate)
    Q_PROPERTY(QString CustomEndDate MEMBER CustomEndDate)
public:
    static inline const QString DAY = QStringLiteral("Day");
    static inline const QString MONTH = QStringLiteral("Month");
    static inline const QString YEAR = QStringLiteral("Year");
    static inline const QString EXACT_DAY = QStringLiteral("ExactDay");
    static inline const QString EXACT_WEEK = QStringLiteral("ExactWeek");
    static inline const QString EXACT_MONTH = QStringLiteral("ExactMonth");
    // A text of its own, not a variant that "ExactMonth" would match: compare the whole string.
    static inline const QString EXACT_MONTH_NO_WEEK = QStringLiteral("ExactMonthNoWeek");
    static inline const QString EXACT_YEAR = QStringLiteral("ExactYear");
    static inline const QString CUSTOM = QStringLiteral("Custom");

    // A plain QString that accepts any text, so a misspelt option compiles; use the constants
    // above. It starts null and equals none of them.
    QString Option;
    int Level = 0;
    // Starts as an invalid QVariant. That differs from a filter set to 0 or to empty text, and
    // isValid() tells them apart.
    QVariant Filter;
    int RangeValue = 0;
    int ExactDayValue = 0;
    int ExactWeekValue = 0;
    int ExactMonthValue = 0;
    int ExactYearValue = 0;
    // Custom dates are held as text, so the struct neither checks them nor ensures that the start
    // precedes the end.
    QString CustomStartDate;
    QString CustomEndDate;
};

Q_DECLARE_METATYPE(ReportDateParamVo)
