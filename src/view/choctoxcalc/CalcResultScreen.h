#pragma once

#include "helper/viewerbase/ViewBase.h"

#include <QStringList>
#include <QVariantMap>

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;
class RetryButton;
class WebService;
namespace toolkit {
class BusyIndicator;
}

// The result screen of a calculator: reads its data object once, sends its operation through
// its own client of the calculation service, and shows the answer. A failed call ends the busy
// state, says what failed and offers to try again; the input screen below keeps its values.
class CalcResultScreen : public ViewBase {
    Q_OBJECT

public:
    explicit CalcResultScreen(const QString& title, QWidget* parent = nullptr);

    WebService* calcService() const { return m_calcService; }

protected:
    // Takes the data object's values.
    virtual void readData(const QVariantMap& data) = 0;
    // Sends the screen's operation (again after a failure).
    virtual void send() = 0;

    // Calls one operation; the answer's text goes to `answered`, split at ",".
    void call(const QString& operation, const QVariantList& arguments,
              std::function<void(const QStringList& positions)> answered);
    // The answer has been shown.
    void finish();
    void fail(const QString& reason);

    // A line of the result, plain text, in content order.
    QLabel* addLine(const QString& objectName);
    // The data object's "bodyWeight", in its "weightUnits", as kilograms.
    static double kgWeight(const QVariantMap& data);
    // The input lines most results begin with: "Species: Dog", "Body weight: 12 lb".
    static QString speciesLine(const QVariantMap& data);
    static QString weightLine(const QVariantMap& data);
    QVBoxLayout* content() const { return m_content; }
    toolkit::BusyIndicator* busy() const { return m_busy; }

    void creationComplete() override;
    void activate() override;

private:
    WebService* m_calcService;
    toolkit::BusyIndicator* m_busy;
    RetryButton* m_retry;
    QVBoxLayout* m_content;
    QPushButton* m_btnBack;
};
