#pragma once

#include "helper/viewerbase/ViewBase.h"

#include <QList>
#include <QVariantMap>

#include <optional>

class MultiSelectComponent;
class QButtonGroup;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QToolButton;
class RetryButton;

// The input screen of a calculator: its fields, a Calculate button that runs the checks and
// pushes the result screen with the data object, and its list files. It stays alive while its
// result screen covers it, so every typed value is still there on the way back.
class CalcInputScreen : public ViewBase {
    Q_OBJECT

public:
    CalcInputScreen(const QString& title, const QString& resultScreen, QWidget* parent = nullptr);

    // One choice of a radio group: object name, label, value.
    struct Choice {
        QString objectName;
        QString label;
        QString value;
    };

protected:
    // Runs the checks; the first that fails shows its message.
    virtual void calculate() = 0;
    // Fetches the screen's list files (at creation, and again from the retry button).
    virtual void loadLists() {}
    // A list file could not be had: the busy strip goes, a message, the retry button.
    void listFailed(const QString& reason);

    // The message of a failed check; false so that a check can `return refuse(...)`.
    bool refuse(const QString& message, const QString& title = QStringLiteral("Information"));
    void pushResult(const QVariantMap& data);

    QLineEdit* addNumberField(const QString& objectName, const QString& label);
    // A radio group with its first choice checked.
    QButtonGroup* addChoices(const QString& groupName, const QString& label,
                             const QList<Choice>& choices);
    void addRow(const QString& label, QWidget* field);
    // A single-choice field over labelled values, with entry `chosen` chosen.
    MultiSelectComponent* addChooser(const QString& objectName, const QString& label,
                                     const QList<Choice>& entries, int chosen);
    static QString chosenValue(MultiSelectComponent* chooser);
    static QString chosenLabel(MultiSelectComponent* chooser);
    static QString valueOf(QButtonGroup* group);
    static void choose(QButtonGroup* group, const QString& value);
    // The typed number of a field: finite; with `positive` also above 0.
    static std::optional<double> numberOf(QLineEdit* field, bool positive = false);

    QFormLayout* form() const { return m_form; }
    QPushButton* calculateButton() const { return m_calculate; }
    // The retry button of the screen's list files.
    RetryButton* retry() const { return m_retry; }

    void creationComplete() override { loadLists(); }
    void activate() override;

private:
    QString m_resultScreen;
    QFormLayout* m_form;
    QPushButton* m_calculate;
    QToolButton* m_btnBack;
    RetryButton* m_retry;
};
