#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QVariant>

namespace toolkit {
class View;
}
namespace strandkit {
class DelegateInvoker;
class ParalelTask;
class Task;
} // namespace strandkit

// What the message composers share: the hospital's templates of one type, the client,
// patient and hospital records that fill them, and the filling of placeholders.
class MessageComposerCore : public QObject {
    Q_OBJECT

public:
    using Placeholders = QList<QPair<QString, QString>>;

    explicit MessageComposerCore(QObject* owner);

    // The templates of `type` ("SMS", "Email", "Survey", "Review") for the hospital.
    void loadTemplates(const QString& type);
    // The client, patient and hospital records, asked for together.
    void loadRecords(const QVariant& clientId, const QVariant& patientId);
    // The hospital's mail signature, filled from the records held: signatureArrived().
    void loadSignature();
    // The arguments of the signature's settings call.
    static QVariantList signatureSettingsArguments();

    QVariant client() const { return m_client; }
    QVariant pet() const { return m_pet; }
    QVariant hospital() const { return m_hospital; }
    bool hasRecords() const { return m_hasRecords; }

    // Says the message went out; the composer closes once the member has read it.
    static void announceSent(toolkit::View* composer, const QString& text);
    // Every occurrence of each placeholder, in table order, by its value as text: a
    // template is markup, a value is not.
    static QString fill(QString text, const Placeholders& table);
    // Only the first occurrence of each placeholder, likewise.
    static QString fillFirst(QString text, const Placeholders& table);
    static Placeholders petPlaceholders(const QVariant& pet);
    static Placeholders clientPlaceholders(const QVariant& client);
    // Phone, name, address, city, state, country, zip.
    static Placeholders hospitalPlaceholders(const QVariant& hospital);
    // The hospital's web site and e-mail address.
    static Placeholders hospitalContactPlaceholders(const QVariant& hospital);
    // The placeholders of the client's, the patient's and the hospital's records.
    static Placeholders recordPlaceholders(const QVariant& pet, const QVariant& client,
                                           const QVariant& hospital);
    // The record placeholders and the hospital's web site and e-mail address.
    static Placeholders signaturePlaceholders(const QVariant& pet, const QVariant& client,
                                              const QVariant& hospital);
    // The signature of the settings rows: the default text or the hospital's own, empty
    // while the toggle is not "ON" (or has no row).
    static QString signatureOf(const QVariant& rows);
    // The composer's HTML as mail HTML: the rich field's markup cleaned (alignment and colour
    // kept), character references decoded, while "&lt;", "&gt;" and "&amp;" stay encoded so
    // that typed signs remain text.
    static QString cleanMail(const QString& html);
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
    void recordsDone();

    strandkit::DelegateInvoker* m_diTemplates;
    strandkit::DelegateInvoker* m_diClient;
    strandkit::DelegateInvoker* m_diPet;
    strandkit::DelegateInvoker* m_diHospital;
    strandkit::ParalelTask* m_records;
    strandkit::DelegateInvoker* m_diSignature;
    QVariant m_client;
    QVariant m_pet;
    QVariant m_hospital;
    bool m_hasRecords = false;
};
