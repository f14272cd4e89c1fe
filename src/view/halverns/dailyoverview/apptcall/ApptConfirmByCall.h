#pragma once

#include "view/halverns/dailyoverview/AppointmentListFrame.h"

// "Appt Confirm By Phone": the appointments whose clients are to be called; a row's action
// lets the user pick one of the client's numbers and a call template, and has the network's
// server place the reminder call.
class ApptConfirmByCall : public AppointmentListFrame {
    Q_OBJECT

public:
    explicit ApptConfirmByCall(QWidget* parent = nullptr);

    static inline const QString CALLED_TEXT =
        QStringLiteral("Phone call reminder successfully executed.");

    // The numbers offered for a client: home, cell, then each further number once, in the
    // order served, leaving out the cell number and the home number without its area code.
    static QVariantList numberEntries(const QVariant& clientInfo, const QVariantList& phones);

protected:
    void rowAction(const QVariant& row) override;

private:
    void numbersArrived(int flow, const QVariant& infoAnswer, const QVariant& phonesAnswer);
    void numberChosen(int flow, const QVariant& choice);
    void templatesArrived(int flow, strandkit::Task* task);
    void templateChosen(int flow, const QVariant& choice);
    void callAnswered(int flow, strandkit::Task* task);

    strandkit::DelegateInvoker* m_diTemplates;
    strandkit::DelegateInvoker* m_diCall;
    // The row whose call is being prepared; a later tap starts a new flow.
    QVariant m_row;
    int m_flow = 0;
    int m_templatesFlow = 0;
    int m_callFlow = 0;
    QString m_labelPhone;
};
