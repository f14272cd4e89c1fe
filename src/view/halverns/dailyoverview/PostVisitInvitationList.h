#pragma once

#include "view/halverns/dailyoverview/AppointmentListFrame.h"

// The appointments of the last five days, to invite each client after the visit: a row's
// action fills the hospital's first template of the list's kind with the owner's, the
// patient's and the hospital's names on the row's own record and opens the survey and review
// composer with it. The view menu has the doctor filter, switch hospital, search, about and
// log out; the doctors and page 1 load at the first show only.
class PostVisitInvitationList : public AppointmentListFrame {
    Q_OBJECT

public:
    struct Kind {
        QString title;
        QString actionEvent;
        QString savedDoctors;
        QString doctorFilter;
        QString templateType;
        bool isSendSurvey;
    };

    PostVisitInvitationList(const Kind& kind, QWidget* parent = nullptr);

    static inline const QString CACHE_ID =
        QStringLiteral("notificationServices.GetAppointmentForEmailConfirmation");
    static inline const QString SUBJECT_SUFFIX = QStringLiteral(" needs your feedback!");

protected:
    void rowAction(const QVariant& row) override;
    void showWithoutAnswer() override;

private:
    Kind m_kind;
};
