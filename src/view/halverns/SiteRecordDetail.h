#pragma once

#include "helper/viewerbase/ViewBase.h"
#include "strandkit/task/DelegateInvoker.h"

#include <QList>

#include <functional>

class QFormLayout;
class QLabel;
class QPushButton;
class Record;

// The detail of one row of a maintenance list: captioned values of the row it was opened
// with and, for some, one action sent to the server (send the access, unlock).
//
// The action is sent at once, without a question; its button is disabled while the request
// is out. Only an answer the server confirms shows the done text; a refusal shows the
// server's Message and a fault says what failed. The answer is told also when the user has
// left the screen by then. A confirmed action writes its outcome into the row (`applied`),
// which the detail shows at once and the list below shows on return.
//
// Most details are plain screens; those that keep the common view menu say so.
class SiteRecordDetail : public ViewBase {
    Q_OBJECT

public:
    struct Field {
        QString caption;
        std::function<QString(const Record& row)> text;
    };
    struct Action {
        QString label;
        // Names the action in a failure message: "Sending the access".
        QString what;
        strandkit::DelegateInvoker::Operation operation;
        std::function<QVariantList(const Record& row)> arguments;
        QString doneText;
        // Writes what the server confirmed into the row: `SentNotification` true, say.
        std::function<void(Record& row)> applied = {};
    };

    enum class Menu { None, Common };

    SiteRecordDetail(const QString& title, QList<Field> fields, Menu menu = Menu::None,
                     QWidget* parent = nullptr);

    // A field showing the row's value as sent.
    static Field field(const QString& caption, const QString& name);

    QPushButton* actionButton() const { return m_btnAction; }

protected:
    void setAction(Action action);
    void creationComplete() override;

private:
    void send();
    void showFields();

    QList<Field> m_fields;
    QList<QLabel*> m_values;
    QFormLayout* m_form;
    QPushButton* m_btnAction = nullptr;
    Action m_action;
};
