#pragma once

#include "toolkit/Transition.h"
#include "toolkit/View.h"

#include <QToolButton>

#include <functional>

class ModelLocator;

// What the three view bases share: the menu button on the right of the action bar (a press
// clears the keyboard focus, the click opens the view menu of the active screen), the view
// menu items, and the opening of screens by name on this screen's navigator.
class MenuScreen : public toolkit::View {
    Q_OBJECT

public:
    explicit MenuScreen(QWidget* parent = nullptr);

    QToolButton* menuButton() const { return m_menuButton; }
    ModelLocator* model() const;

    // Pushes a registered screen; says plainly that nothing happens when it is not built yet.
    // Returns whether a screen was pushed.
    bool openScreen(const QString& name, const QVariant& data = {},
                    toolkit::Transition transition = {});

    static QString notAvailableText() {
        return tr("This screen is not available yet: nothing happens.");
    }

protected:
    // The items every base has, in menu order: switch hospital, search, add task, add note,
    // send survey, send review (when a handler is given), about, log out.
    struct StandardItems {
        bool addTaskFromRecord = false;
        std::function<void()> sendSurvey;
        std::function<void()> sendReview;
        std::function<void()> about;
        // The add-task, add-note and send-survey items; lists of past visits leave them out.
        bool recordItems = true;
    };
    void addStandardItems(const StandardItems& items);
    // Adds an item at the menu's end, or at `position`.
    QAction* addMenuItem(const QString& objectName, const QString& label,
                         std::function<void()> handler, qsizetype position = -1);
    // Where the item of that name stands in the menu; -1 without one.
    qsizetype menuItemIndex(const QString& objectName) const;
    virtual void menuClickHandler();
    void button1_mouseDownHandler();

    // The shared item operations.
    void selectOtherHospital_clicked();
    void search_click();
    void addTask_Handler(bool fromRecord);
    void addNotes_Handler();
    void logOutClickHandler();
    void openAbout();
    // The survey and review items with the model's built-in templates (the record and
    // dashboard bases); `survey` false means the review item.
    void sendBuiltInComposer(bool survey);

private:
    QToolButton* m_menuButton;
};
