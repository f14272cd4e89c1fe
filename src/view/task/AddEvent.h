#pragma once

#include "helper/viewerbase/ViewBase.h"

#include <QDateTime>

class ButtonBar;
class DateTimePicker;
class QLineEdit;
class QPushButton;
class QTextEdit;
struct AddNewEventVO;

// "Add Event": a new personal event (no data) or an edit of an event of the list. The end
// follows the start one hour later whenever the start is picked. A save counts only when the
// server confirms it: the screen then pops with REQUIRE_REFRESH; otherwise the message shows
// and the input stays.
class AddEvent : public ViewBase {
    Q_OBJECT

public:
    explicit AddEvent(QWidget* parent = nullptr);

    // The one form of the start and end sent: "MM/DD/YYYY HH:NN:SS", 24-hour.
    static QString fr(const QDateTime& time);

    bool isEdit() const { return m_isEdit; }
    QDateTime startDate() const;
    QDateTime endDate() const;
    AddNewEventVO eventRecord() const;

protected:
    void creationComplete() override;

private:
    QString refusal() const;
    void save();
    void saved(strandkit::Task* call);

    strandkit::DelegateInvoker* m_dlAddTask;
    bool m_isEdit = false;
    QLineEdit* m_txSummary;
    QTextEdit* m_txDescription;
    DateTimePicker* m_dtStart;
    DateTimePicker* m_dtEnd;
    ButtonBar* m_btType;
    QPushButton* m_btnSave;
};
