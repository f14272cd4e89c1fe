#pragma once

#include "toolkit/View.h"

class QLineEdit;
class QPushButton;
class QTextEdit;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit

// "Add Note": a title and a text for the current hospital, about one patient ("Patient") or
// none ("Uncategories"). Opened with a patient record (or none); the patient button picks
// another. Save counts only when the server confirms; the screen then pops with "load",
// every other way out hands back "noLoad".
class AddNote : public toolkit::View {
    Q_OBJECT

public:
    explicit AddNote(QWidget* parent = nullptr);

    QString noteType() const { return m_noteType; }
    bool isChange() const { return m_isChange; }
    static QString patientText(const QVariant& pet);

protected:
    void activate() override;

private:
    void takePatient(const QVariant& pet);
    void pickPatient();
    void save();
    void saveEnded(const QString& failure, strandkit::Task* task);

    strandkit::DelegateInvoker* m_diAddNote;
    QLineEdit* m_txtTitle;
    QTextEdit* m_txtNote;
    QPushButton* m_btnPatient;
    QPushButton* m_btnCancel;
    QPushButton* m_btnSave;
    QString m_noteType = QStringLiteral("Uncategories");
    QVariant m_petInfo;
    bool m_isChange = false;
};
