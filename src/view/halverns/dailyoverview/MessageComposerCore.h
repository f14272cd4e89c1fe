#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QVariant>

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

    QVariant client() const { return m_client; }
    QVariant pet() const { return m_pet; }
    QVariant hospital() const { return m_hospital; }
    bool hasRecords() const { return m_hasRecords; }

    // Every occurrence of each placeholder, in table order, by its value as text: a
    // template is markup, a value is not.
    static QString fill(QString text, const Placeholders& table);
    // The placeholders of the client's, the patient's and the hospital's records.
    static Placeholders recordPlaceholders(const QVariant& pet, const QVariant& client,
                                           const QVariant& hospital);

signals:
    void templatesArrived(const QVariantList& templates);
    void templatesFailed();
    void recordsArrived();

private:
    void templatesDone(strandkit::Task* task);
    void recordsDone();

    strandkit::DelegateInvoker* m_diTemplates;
    strandkit::DelegateInvoker* m_diClient;
    strandkit::DelegateInvoker* m_diPet;
    strandkit::DelegateInvoker* m_diHospital;
    strandkit::ParalelTask* m_records;
    QVariant m_client;
    QVariant m_pet;
    QVariant m_hospital;
    bool m_hasRecords = false;
};
