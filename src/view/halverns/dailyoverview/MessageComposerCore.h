#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QVariant>

class CustomTextArea;
class MultiSelectComponent;
class QBoxLayout;
class QPushButton;
class RetryButton;
namespace toolkit {
class ArrayCollection;
class View;
} // namespace toolkit
namespace strandkit {
class DelegateInvoker;
class ParalelTask;
class Task;
} // namespace strandkit

// What the message composers share: their form's template field, message field, Send,
// Cancel and back buttons; the hospital's templates of one type, the client, patient and
// hospital records that fill them, the signature, the filling of placeholders, the cleaning
// of the mail and the survey links.
class MessageComposerCore : public QObject {
    Q_OBJECT

public:
    using Placeholders = QList<QPair<QString, QString>>;

    struct Form {
        // "SMS", "Email", "Survey" or "Review".
        QString templateType;
        // What a failed template load could not do.
        QString templatesFailure;
        QString templateField = QStringLiteral("cmbTemplate");
        QString messageField = QStringLiteral("txtMessage");
    };

    // Builds the form's shared widgets on `screen`: Cancel and back pop it, "Try again"
    // loads the templates anew.
    MessageComposerCore(toolkit::View* screen, Form form);

    MultiSelectComponent* templateField() const { return m_templateField; }
    CustomTextArea* messageField() const { return m_messageField; }
    QPushButton* sendButton() const { return m_btnSend; }
    QPushButton* cancelButton() const { return m_btnCancel; }
    RetryButton* templatesRetry() const { return m_templatesRetry; }
    toolkit::ArrayCollection* templateList() const { return m_templateList; }
    // The loading strip (shown in the screen's "loading" state) above Cancel and Send side
    // by side; Send stays disabled while the screen loads.
    QBoxLayout* buttonRow() const;
    // Templates arrived: the busy state ends and `entries` fill the field, the first shown.
    void showTemplates(const QVariantList& entries);

    // The form's templates for the hospital.
    void loadTemplates();
    void setTemplateType(const QString& type) { m_form.templateType = type; }
    // The client, patient and hospital records, asked for together; only the newest
    // request's answers count.
    void loadRecords(const QVariant& clientId, const QVariant& patientId);
    // The hospital's mail signature, filled from the records held: signatureArrived().
    void loadSignature();
    // The arguments of the signature's settings call.
    static QVariantList signatureSettingsArguments();

    QVariant client() const { return m_client; }
    QVariant pet() const { return m_pet; }
    QVariant hospital() const { return m_hospital; }
    bool hasRecords() const { return m_hasRecords; }
    // Writes the records held into the composer's data object: `pet`, `client`, `hospital`.
    void putRecordsOn(const QVariant& data) const;
    // A template's text filled from the records held and the appointment's own fields: every
    // placeholder of the table (the records', the hospital's web site and e-mail, the
    // appointment's). A record not held (still loading, failed, answered without a record)
    // leaves its placeholders as they stand; they are filled once it arrives.
    QString fillTemplate(const QString& text, const QVariant& appointment) const;
    // A template entry's `Template` so filled.
    QString fillTemplateOf(const QVariant& entry, const QVariant& appointment) const;

    // What of `text` is left unfilled, as a sentence naming the records that are missing and
    // their placeholders ("The client record is missing, so <client name> cannot be
    // filled."); empty when nothing is.
    QString unfilledText(const QString& text, const QVariant& appointment) const;
    // The same for records held elsewhere (the client-mail composer's).
    static QString unfilledText(const QString& text, const QVariant& pet, const QVariant& client,
                                const QVariant& hospital, const QVariant& appointment);
    // Every placeholder of the records given (those that are records) and of the appointment
    // (when it has its start), every occurrence.
    static QString fillHeld(const QString& text, const QVariant& pet, const QVariant& client,
                            const QVariant& hospital, const QVariant& appointment);
    // Before a send: fills the message field from what is held; false, after saying which
    // records are missing, while it still holds placeholders of a missing record.
    bool readyToSend(const QVariant& appointment) const;
    // After a template pick: says which records are missing once their request has ended
    // without them; while they load, nothing (they fill the field when they come).
    void tellUnfilled(const QVariant& appointment) const;

    // Says the message went out; the composer closes once the member has read it.
    static void announceSent(toolkit::View* composer, const QString& text);
    // Every occurrence of each placeholder, in table order, by its value as text: a
    // template is markup, a value is not.
    static QString fill(QString text, const Placeholders& table);
    // As fill, but a placeholder without a value goes together with what joins it to the text
    // ("; spouse <client spouse>", ": <appointment type>", "Date: <start date>" on a line of
    // its own), so that no stray label or punctuation stays.
    static QString fillLeavingNoGaps(QString text, const Placeholders& table);
    static Placeholders petPlaceholders(const QVariant& pet);
    static Placeholders clientPlaceholders(const QVariant& client);
    // Phone, name, address, city, state, country, zip.
    static Placeholders hospitalPlaceholders(const QVariant& hospital);
    // The hospital's web site and e-mail address.
    static Placeholders hospitalContactPlaceholders(const QVariant& hospital);
    // The placeholders of the client's, the patient's and the hospital's records.
    static Placeholders recordPlaceholders(const QVariant& pet, const QVariant& client,
                                           const QVariant& hospital);
    // The placeholders of the appointment itself: its start and end, its doctor.
    static Placeholders appointmentPlaceholders(const QVariant& appointment);
    // The signature of the settings rows: the default text or the hospital's own, empty
    // while the toggle is not "ON" (or has no row).
    static QString signatureOf(const QVariant& rows);
    // The composer's HTML as mail HTML: the rich field's markup cleaned (alignment and colour
    // kept), character references decoded, while "&lt;", "&gt;" and "&amp;" stay encoded so
    // that typed signs remain text.
    static QString cleanMail(const QString& html);
    // An invitation's HTML as mail HTML: the markup cleaned and its paragraphs made line
    // breaks; `decode` also decodes character references, "&lt;", "&gt;" and "&amp;" kept.
    static QString cleanInvitation(const QString& html, bool decode);

    // The survey links' access value: AMF 3 of {Name, Key} from the access record's
    // AccessName and AccessKey, in Base64 lines of 76 characters.
    static QString accessValue(const QVariant& access);
    // Percent-encoding as a URI component: letters, digits and - _ . ! ~ * ' ( ) stay.
    static QString uriComponent(const QString& text);
    // One paragraph with a link per survey, in the given order: the web site's survey page
    // for the hospital, the access value and the survey's Id, titled by its Title.
    static QString surveyLinks(const QVariant& access, const QVariantList& surveys);
    // Every "&lt;survey links&gt;" and "&lt;survey link&gt;" by `links`.
    static QString putSurveyLinks(QString message, const QString& links);
    // Character references decoded; "&lt;", "&gt;" and "&amp;" stay encoded.
    static QString decodeKeepingSigns(const QString& html);

signals:
    void templatesArrived(const QVariantList& templates);
    void templatesFailed();
    void recordsArrived();
    // Empty when the hospital's signature is off.
    void signatureArrived(const QString& signature);

private:
    void templatesDone(strandkit::Task* task);

    toolkit::View* m_screen;
    Form m_form;
    MultiSelectComponent* m_templateField;
    CustomTextArea* m_messageField;
    QPushButton* m_btnSend;
    QPushButton* m_btnCancel;
    RetryButton* m_templatesRetry;
    toolkit::ArrayCollection* m_templateList;
    strandkit::DelegateInvoker* m_diTemplates;
    strandkit::DelegateInvoker* m_diSignature;
    // The table's placeholders of one record (or of the appointment) and whether it is held.
    struct RecordFill {
        QString name;
        Placeholders placeholders;
        bool held;
    };
    static QList<RecordFill> recordFills(const QVariant& pet, const QVariant& client,
                                         const QVariant& hospital, const QVariant& appointment);
    static bool holds(const QString& text, const Placeholders& placeholders);

    int m_recordsRequest = 0;
    bool m_recordsLoading = false;
    QVariant m_client;
    QVariant m_pet;
    QVariant m_hospital;
    bool m_hasRecords = false;
};
