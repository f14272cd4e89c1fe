#pragma once

#include "view/halverns/SiteListFrame.h"

// The login reports of the hospital's web site over a date window (today - 5 days .. today),
// ten rows a page: the failed logins with ticks, a show-all switch and review marking, the
// successful ones with a search field. A row opens the login's detail.
//
// A login is marked by its client id and `AccessedDate` exactly as the server sent it; the
// times are read as dates for display only.
class LoginReportView : public SiteListFrame {
    Q_OBJECT

public:
    static inline const QString FAILED = QStringLiteral("Failed");
    static inline const QString SUCCESS = QStringLiteral("Success");

    // The report's rows as the screen shows them: ClientId, DateObject, DateObjectUTC (failed
    // report), LoggedDate, CountTimes and an unticked Selected.
    static QVariantList shapeRows(const QVariantList& rows, const QString& docType);
    // A server time text as a date; invalid when it reads as none.
    static QDateTime readTime(const QVariant& text);
    static QString dtFull(const QDateTime& time);

protected:
    explicit LoginReportView(const QString& docType, QWidget* parent = nullptr);

private:
    QString m_docType;
};
