#pragma once

#include "view/halverns/report/ReportScreen.h"

class DateSelectComponent;
class QLabel;
class QPushButton;

// "Client Transaction": the client transactions of a date range by category, as one pie or a
// list; it opens on the first of this month to tomorrow and asks a new range with Go. Kept
// alive while covered.
class ClientTransactionView : public ReportScreen {
    Q_OBJECT

public:
    explicit ClientTransactionView(QWidget* parent = nullptr);

    DateSelectComponent* txtStart() const { return m_txtStart; }
    DateSelectComponent* txtEnd() const { return m_txtEnd; }
    QPushButton* btnGo() const { return m_btnGo; }
    QString startDate() const { return m_startDate; }
    QString endDate() const { return m_endDate; }

protected:
    strandkit::Task* fetch(int level) override;
    void drawLevel(int level, const QVariantList& rows) override;
    void drillAt(int, const QVariant&) override {}
    void creationComplete() override;

private:
    void getClientReport(const QString& start, const QString& end);

    DateSelectComponent* m_txtStart;
    DateSelectComponent* m_txtEnd;
    QPushButton* m_btnGo;
    QLabel* m_noData;
    QString m_startDate;
    QString m_endDate;
};
