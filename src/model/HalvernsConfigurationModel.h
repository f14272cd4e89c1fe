/*
 * Declares a QObject that holds eight independent QVariantMap filters, each exposed as a property
 * with a getter, a setter and a changed signal. Code can reach a filter through its typed
 * accessors or by its property name, and isDoctorSelected depends on the second way. The property
 * names are therefore part of the interface: renaming one breaks callers that pass it as text, and
 * the compiler does not notice.
 */
#pragma once

#include <QObject>
#include <QVariantMap>

// The doctor filters of the web-site daily lists; stored whole inside the
// configuration.
class HalvernsConfigurationModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        QVariantMap selectedDoctorAppointmentWithoutEmail READ selectedDoctorAppointmentWithoutEmail
            WRITE setselectedDoctorAppointmentWithoutEmail NOTIFY
                selectedDoctorAppointmentWithoutEmailChanged)
    Q_PROPERTY(QVariantMap selectedDoctorAppointmentConfirmSMS READ
                   selectedDoctorAppointmentConfirmSMS WRITE setselectedDoctorAppointmentConfirmSMS
                       NOTIFY selectedDoctorAppointmentConfirmSMSChanged)
    Q_PROPERTY(
        QVariantMap selectedDoctorApptNonScheduleOverdue READ selectedDoctorApptNonScheduleOverdue
            WRITE setselectedDoctorApptNonScheduleOverdue NOTIFY
                selectedDoctorApptNonScheduleOverdueChanged)
    Q_PROPERTY(
        QVariantMap selectedDoctorAppointmentBouncedEmail READ selectedDoctorAppointmentBouncedEmail
            WRITE setselectedDoctorAppointmentBouncedEmail NOTIFY
                selectedDoctorAppointmentBouncedEmailChanged)
    Q_PROPERTY(QVariantMap selectedDoctorSendSurvey READ selectedDoctorSendSurvey WRITE
                   setselectedDoctorSendSurvey NOTIFY selectedDoctorSendSurveyChanged)
    Q_PROPERTY(QVariantMap selectedDoctorSendReview READ selectedDoctorSendReview WRITE
                   setselectedDoctorSendReview NOTIFY selectedDoctorSendReviewChanged)
    Q_PROPERTY(QVariantMap selectedDoctorApptConfirmCall READ selectedDoctorApptConfirmCall WRITE
                   setselectedDoctorApptConfirmCall NOTIFY selectedDoctorApptConfirmCallChanged)
    Q_PROPERTY(QVariantMap selectedDoctorConfirmedAppt READ selectedDoctorConfirmedAppt WRITE
                   setselectedDoctorConfirmedAppt NOTIFY selectedDoctorConfirmedApptChanged)
public:
    // The maps start empty and the constructor fills none of them, so whoever creates the model
    // has to set them. A parent, when given, deletes this object together with itself, as with any
    // QObject.
    explicit HalvernsConfigurationModel(QObject* parent = nullptr);

    // Whether a doctor is selected in one of the dictionaries, named by its field.
    bool isDoctorSelected(const char* dictionaryField, const QString& name) const;

    // Returns the map by value. Editing the returned map changes neither the model nor emits a
    // signal; to alter one entry, copy the map, edit the copy and pass it whole to the setter.
    QVariantMap selectedDoctorAppointmentWithoutEmail() const {
        return m_selectedDoctorAppointmentWithoutEmail;
    }
    // The spelling, with a lower-case letter after "set", has to match the WRITE entry of the
    // property above, because the moc-generated code calls the setter by that name.
    void setselectedDoctorAppointmentWithoutEmail(const QVariantMap& value);
    QVariantMap selectedDoctorAppointmentConfirmSMS() const {
        return m_selectedDoctorAppointmentConfirmSMS;
    }
    void setselectedDoctorAppointmentConfirmSMS(const QVariantMap& value);
    QVariantMap selectedDoctorApptNonScheduleOverdue() const {
        return m_selectedDoctorApptNonScheduleOverdue;
    }
    void setselectedDoctorApptNonScheduleOverdue(const QVariantMap& value);
    QVariantMap selectedDoctorAppointmentBouncedEmail() const {
        return m_selectedDoctorAppointmentBouncedEmail;
    }
    void setselectedDoctorAppointmentBouncedEmail(const QVariantMap& value);
    QVariantMap selectedDoctorSendSurvey() const { return m_selectedDoctorSendSurvey; }
    // Also runs when the property is written by name through setProperty(), so both ways of
    // writing lead to the same change signal.
    void setselectedDoctorSendSurvey(const QVariantMap& value);
    QVariantMap selectedDoctorSendReview() const { return m_selectedDoctorSendReview; }
    void setselectedDoctorSendReview(const QVariantMap& value);
    QVariantMap selectedDoctorApptConfirmCall() const { return m_selectedDoctorApptConfirmCall; }
    void setselectedDoctorApptConfirmCall(const QVariantMap& value);
    QVariantMap selectedDoctorConfirmedAppt() const { return m_selectedDoctorConfirmedAppt; }
    void setselectedDoctorConfirmedAppt(const QVariantMap& value);

Q_SIGNALS:
    // The signals carry no value. A listener has to call the getter to learn the new map, and it
    // hears only about the one filter it connected to.
    void selectedDoctorAppointmentWithoutEmailChanged();
    void selectedDoctorAppointmentConfirmSMSChanged();
    void selectedDoctorApptNonScheduleOverdueChanged();
    void selectedDoctorAppointmentBouncedEmailChanged();
    void selectedDoctorSendSurveyChanged();
    void selectedDoctorSendReviewChanged();
    void selectedDoctorApptConfirmCallChanged();
    void selectedDoctorConfirmedApptChanged();

private:
    // Each map needs its own member, property, setter and signal. A filter added without the
    // Q_PROPERTY entry could not be found by isDoctorSelected.
    QVariantMap m_selectedDoctorAppointmentWithoutEmail;
    QVariantMap m_selectedDoctorAppointmentConfirmSMS;
    QVariantMap m_selectedDoctorApptNonScheduleOverdue;
    QVariantMap m_selectedDoctorAppointmentBouncedEmail;
    QVariantMap m_selectedDoctorSendSurvey;
    QVariantMap m_selectedDoctorSendReview;
    QVariantMap m_selectedDoctorApptConfirmCall;
    QVariantMap m_selectedDoctorConfirmedAppt;
};
