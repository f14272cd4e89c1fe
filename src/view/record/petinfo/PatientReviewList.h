#pragma once

#include "helper/viewerbase/ReviewMarker.h"
#include "helper/viewerbase/ShowSwitch.h"
#include "view/record/petinfo/PatientSectionList.h"

class QPushButton;
class Record;

// The review lists of one patient's records (medical history, visits): a toggle between the
// pending records and all of them (on the device, no call) and the action strip with mark
// and unmark. A record's status changes on screen only once the server accepted the change;
// a refusal keeps the records and their ticks. The screen stays as it was while the screens
// opened from it are shown.
class PatientReviewList : public PatientSectionList {
    Q_OBJECT

public:
    static inline const QString PENDING = QStringLiteral("Pending");
    static inline const QString REVIEWED = QStringLiteral("Reviewed");

    // The status item of one record for the server.
    using StatusItem = std::function<QVariant(const Record& row, const QString& status)>;

    PatientReviewList(const QString& title, const QString& noDataText,
                      toolkit::ListView::RendererFactory rows, QWidget* parent = nullptr);

    ReviewMarker* marks() const { return m_marks; }
    bool showAll() const { return m_btShow->isOn(); }

protected:
    // The one status call for the ticked records, and the alert when none qualifies.
    void setMarking(strandkit::DelegateInvoker::Operation operation, StatusItem item,
                    const QString& nothingTicked);

private:
    ReviewMarker::Mark markAs(const QString& status, const QString& takenStatus) const;

    ShowSwitch* m_btShow;
    QWidget* m_btContainer;
    QPushButton* m_btnMark;
    QPushButton* m_btnUnmark;
    ReviewMarker* m_marks;
    strandkit::DelegateInvoker::Operation m_statusOperation;
    StatusItem m_statusItem;
    QString m_nothingTicked;
};
