#pragma once

#include "toolkit/View.h"

class MessageComposerCore;
class MultiSelectComboBox;
class QLineEdit;
class QPushButton;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit
namespace toolkit {
class ArrayCollection;
}

// What the survey and review composers share. Opened with an AppointmentDaily, they show
// its subject and message, the hospital's templates of the mode's kind ("Survey" while
// `isSendSurvey` is true or absent, else "Review") and, for a survey, its published surveys.
// Send asks for the client's web-site access first; a survey then gets the personal survey
// links put into the message. The server's answer says whether it was sent: only then does
// a notice say so and close the screen; a refusal shows the server's message and the form
// stays as typed.
class InvitationComposer : public toolkit::View {
    Q_OBJECT

public:
    explicit InvitationComposer(QWidget* parent = nullptr);

    bool isSurvey() const { return m_survey; }

    static inline const QString NO_SURVEY_TEXT = QStringLiteral("Please select survey.");
    static inline const QString NO_ACCESS_TEXT =
        QStringLiteral("Sorry some information is failed to loaded.");

protected:
    void creationComplete() override;

    MessageComposerCore* core() const { return m_core; }
    QLineEdit* emailField() const { return m_txtEmail; }
    QLineEdit* subjectField() const { return m_txtSubject; }
    // A widget placed above the subject (the patient button).
    void addHeader(QWidget* widget);

    // The records of the opening data, when the composer asks for them.
    virtual void openRecords(const QVariant& row) = 0;
    // The records arrived (they are on the data object).
    virtual void recordsLoaded() {}
    // A template picked in the template field.
    virtual void templateChosen(const QVariant& entry) = 0;
    // Whether Send may go on, saying why not.
    virtual bool readyToSend() { return true; }
    // The client whose web-site access the links carry.
    virtual QVariant accessClientId() const = 0;
    // Whether the mail's character references are decoded before it goes out.
    virtual bool decodesReferences() const = 0;
    // The send call of the mode, its arguments set, for the cleaned subject and message.
    virtual strandkit::DelegateInvoker* sendCall(const QString& subject,
                                                 const QString& message) = 0;
    virtual QString sentText() const = 0;
    // After a send the server accepted, before the notice.
    virtual void sent() {}

    // The message field's text as the template fill of the chosen template.
    void showFilled(const QString& html);
    // The chosen template, if the list has one.
    QVariant chosenTemplate() const;

private:
    void surveysArrived(strandkit::Task* task);
    void send();
    void accessArrived(strandkit::Task* task);
    void sendAnswered(strandkit::Task* task);
    void sendFailed();
    QVariantList chosenSurveys() const;

    QWidget* m_header;
    QLineEdit* m_txtSubject;
    QLineEdit* m_txtEmail;
    MessageComposerCore* m_core;
    MultiSelectComboBox* m_cmbSurvey;
    toolkit::ArrayCollection* m_surveys;
    strandkit::DelegateInvoker* m_diSurveys;
    strandkit::DelegateInvoker* m_diAccess;
    QString m_subjectSent;
    bool m_survey = true;
};
