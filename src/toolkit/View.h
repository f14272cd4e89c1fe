#pragma once

#include "toolkit/ViewStates.h"

#include <QAction>
#include <QPointer>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

namespace toolkit {

class Event;
class ViewNavigator;

// A screen shown by a ViewNavigator.
//
// Life of a view: the navigator makes it from its factory, sets navigator() and data(), adds
// it, calls creationComplete() once, then activate(). When another view is pushed above it,
// it is deactivated and, unless it keeps itself alive (setKeptAlive(true)), destroyed: only
// its data() is kept, and it is made anew from the same factory and data when it is
// uncovered. The view below a popped one reads the popped view's returnObject() through
// returnedObject() in creationComplete() (when rebuilt) and in activate().
//
// Subclasses build their widgets in the constructor or in creationComplete() (data is set
// by then) and override the hooks; every hook also has a signal for outside listeners.
class View : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)

public:
    explicit View(QWidget* parent = nullptr);
    ~View() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

    ViewNavigator* navigator() const;
    bool isActive() const { return m_active; }
    // Taken off its navigator's stack for good (popped, or the tab emptied); it goes soon.
    bool isDiscarded() const { return m_discarded; }

    // Kept alive while covered (a "never" destruction policy), or destroyed and rebuilt.
    bool keptAlive() const { return m_keptAlive; }
    void setKeptAlive(bool keep) { m_keptAlive = keep; }

    // What the view shows, kept with its data while it is covered and handed to the view made
    // anew from them, so that a reload that fails there leaves it in sight. Each part of a
    // screen (a list's paging, say) keeps its own under a key of its own.
    QVariant keptContent(const QString& key) const { return m_keptContent.value(key); }
    void keepContent(const QString& key, const QVariant& content) {
        m_keptContent.insert(key, content);
    }

    // What this view hands to the view below when it is popped.
    virtual QVariant returnObject() const { return m_returnObject; }
    void setReturnObject(const QVariant& object) { m_returnObject = object; }
    // What the view popped above this one handed back; invalid when nothing came back.
    QVariant returnedObject() const { return m_returnedObject; }
    // Whether the server confirmed a change this view asked for. The view below learns it
    // when this one is popped (returnedChange()) and, having learnt it, passes it on down.
    bool confirmedChange() const { return m_confirmedChange; }
    void setConfirmedChange(bool changed) { m_confirmedChange = changed; }
    // Whether the view popped above this one had a change confirmed: what this view shows
    // may be stale. Read it in creationComplete() (when rebuilt) and in activate().
    bool returnedChange() const { return m_returnedChange; }

    // States of the view; children shown per state (see ViewStates).
    ViewStates* states() const { return m_states; }
    QString currentState() const { return m_states->currentState(); }
    void setCurrentState(const QString& state) { m_states->setCurrentState(state); }

    // Action bar content while this view is active: setting a slot replaces its content.
    // Widgets are owned by the view; the action bar only shows them.
    void setNavigationContent(const QList<QWidget*>& widgets);
    void setTitleContent(const QList<QWidget*>& widgets);
    void setActionContent(const QList<QWidget*>& widgets);
    QList<QWidget*> navigationContent() const { return m_navigationContent; }
    QList<QWidget*> titleContent() const { return m_titleContent; }
    QList<QWidget*> actionContent() const { return m_actionContent; }
    // Whether the view set its own navigation content (else the navigator shows a back button).
    bool hasNavigationContent() const { return m_navigationContentSet; }

    bool actionBarVisible() const { return m_actionBarVisible; }
    void setActionBarVisible(bool visible);
    bool tabBarVisible() const { return m_tabBarVisible; }
    void setTabBarVisible(bool visible);
    // A screen outside its tab's own content (the list of further entries): while it, or a
    // screen opened over it, shows, the tab bar lights no tab.
    bool leavesTab() const { return m_leavesTab; }
    void setLeavesTab(bool leaves) { m_leavesTab = leaves; }

    // The view menu: the visible actions, in order, open through ViewNavigator::showViewMenu().
    QList<QAction*> viewMenuItems() const { return m_viewMenuItems; }
    void setViewMenuItems(const QList<QAction*>& items) { m_viewMenuItems = items; }
    QAction* addViewMenuItem(const QString& objectName, const QString& label);
    // Whether the view menu would list anything: one of its actions is visible.
    bool hasViewMenu() const;
    // The action-bar button that opens the view menu: shown only while there is a menu.
    QWidget* viewMenuButton() const { return m_viewMenuButton; }
    void setViewMenuButton(QWidget* button);

    // Raises a bubbling event from this view (to the application object at the top).
    void bubble(const QString& type, const QVariant& data = {});

signals:
    void titleChanged(const QString& title);
    void creationCompleted();
    void viewActivated();
    void viewDeactivated();
    // A cancelable "backKeyPressed" event: preventDefault() keeps the view.
    void backKeyPressed(toolkit::Event& event);
    void actionBarContentChanged();

protected:
    virtual void creationComplete() {}
    virtual void activate() {}
    virtual void deactivate() {}
    // Runs before the navigator pops for the back key; cancel with event.preventDefault().
    virtual void backKey(Event& event);

private:
    friend class ViewNavigator;
    void attach(ViewNavigator* navigator);
    void runCreationComplete();
    void runActivate();
    void runDeactivate();
    void setReturnedObject(const QVariant& object) { m_returnedObject = object; }
    void setReturnedChange(bool changed);

    QString m_title;
    QVariant m_data;
    QVariant m_returnObject;
    QVariant m_returnedObject;
    QVariantMap m_keptContent;
    QPointer<ViewNavigator> m_navigator;
    ViewStates* m_states;
    QList<QWidget*> m_navigationContent, m_titleContent, m_actionContent;
    QList<QAction*> m_viewMenuItems;
    QPointer<QWidget> m_viewMenuButton;
    bool m_navigationContentSet = false;
    bool m_keptAlive = false;
    bool m_confirmedChange = false;
    bool m_returnedChange = false;
    bool m_active = false;
    bool m_discarded = false;
    bool m_created = false;
    bool m_actionBarVisible = true;
    bool m_tabBarVisible = true;
    bool m_leavesTab = false;
};

} // namespace toolkit
