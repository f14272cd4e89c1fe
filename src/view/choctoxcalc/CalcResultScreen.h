#pragma once

#include "helper/viewerbase/ViewBase.h"

#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <initializer_list>

class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class RetryButton;
class WebService;
namespace toolkit {
class BusyIndicator;
}

// The result screen of a calculator: reads its data object once, sends its operation through
// its own client of the calculation service, and shows the answer. A failed call ends the busy
// state, says what failed and offers to try again; the input screen below keeps its values.
// The data object stays with the base, which hands its values out to the screen.
class CalcResultScreen : public ViewBase {
    Q_OBJECT

public:
    // `inputLines` name the lines above the result that repeat the inputs.
    CalcResultScreen(const QString& title, std::initializer_list<const char*> inputLines,
                     QWidget* parent = nullptr);

    WebService* calcService() const { return m_calcService; }

protected:
    // Works out what the screen derives from the data object, once it is read.
    virtual void readData() {}
    // Sends the screen's operation (again after a failure).
    virtual void send() = 0;
    // Shows an answer of `call` without a handler of its own.
    virtual void showAnswer(const QStringList& positions);

    // Calls one operation; the answer's text goes to `answered` (or `showAnswer`), split at ",".
    void call(const QString& operation, const QVariantList& arguments);
    void call(const QString& operation, const QVariantList& arguments,
              std::function<void(const QStringList& positions)> answered);
    // The answer has been shown.
    void finish();
    void fail(const QString& reason);

    // The data object's values.
    const QVariantMap& inputs() const { return m_inputs; }
    QVariant input(const char* key) const;
    double inputNumber(const char* key) const;
    QString inputText(const char* key) const;
    // An input number as the result shows it back.
    QString shownNumber(const char* key) const;
    // The data object's "bodyWeight", in its "weightUnits", as kilograms.
    double kgWeight() const { return m_kgWeight; }
    // The input lines most results begin with: "Species: Dog", "Body weight: 12 lb".
    QString speciesLine() const;
    QString weightLine() const;

    // A line of the result, plain text, in content order.
    QLabel* addLine(const QString& objectName);
    // Fills the input lines in order.
    void showInputs(const QStringList& texts);
    // The "resultText" line, which `showResult` fills when the answer is shown.
    void addResultLine();
    void showResult(const QString& text);
    QVBoxLayout* content() const { return m_content; }
    toolkit::BusyIndicator* busy() const { return m_busy; }

    void creationComplete() override;
    void activate() override;

private:
    QVariantMap m_inputs;
    double m_kgWeight = 0;
    WebService* m_calcService;
    toolkit::BusyIndicator* m_busy;
    RetryButton* m_retry;
    QVBoxLayout* m_content;
    QToolButton* m_btnBack;
    QList<QLabel*> m_inputLines;
    QLabel* m_resultText = nullptr;
};
