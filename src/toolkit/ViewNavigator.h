#pragma once

#include "toolkit/ScrollMemory.h"
#include "toolkit/Transition.h"
#include "toolkit/View.h"
#include "toolkit/ViewMenu.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QStackedWidget;

namespace toolkit {

class ActionBar;

// A stack of views under an action bar: one tab of the application frame.
//
//   navigator->pushView<ClientRecord>(QVariant::fromValue(record));
//   navigator->popView();             // the view below reads returnedObject(), returnedChange()
//
// Covered views are destroyed and rebuilt from their factory and data unless they keep
// themselves alive (View::setKeptAlive); Back finds a view, rebuilt or kept, scrolled where
// it was left (ScrollMemory). Every change happens at once; transitions only
// animate a picture of the view that left.
class ViewNavigator : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY tabChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY tabChanged)

public:
    using ViewFactory = std::function<View*()>;

    explicit ViewNavigator(QWidget* parent = nullptr);
    ~ViewNavigator() override;

    // The tab's texts and icon (the frame shows label and icon on the tab bar).
    QString label() const { return m_label; }
    void setLabel(const QString& label);
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon& icon);
    // A line under the action bar while the first view shows (the hospital in use, say);
    // empty hides it.
    QString firstViewNote() const;
    void setFirstViewNote(const QString& note);

    View* pushView(ViewFactory factory, const QVariant& data = {}, Transition transition = {});
    template <typename T> T* pushView(const QVariant& data = {}, Transition transition = {}) {
        return static_cast<T*>(
            pushView([] { return static_cast<View*>(new T); }, data, transition));
    }
    // A screen registered by name in ViewRegistry; nullptr when the name is unknown.
    View* pushView(const QString& registeredName, const QVariant& data = {},
                   Transition transition = {});

    // Pops the active view; the view below gets its returnObject(). The first view stays.
    void popView(Transition transition = {});
    void popToFirstView(Transition transition = {});
    // Replaces the active view by a new one (the stack keeps its depth).
    View* replaceView(ViewFactory factory, const QVariant& data = {}, Transition transition = {});
    // Makes a view of the stack anew from its factory and data: at once when it is the
    // active one, else when it is uncovered again (a covered view kept alive goes now).
    void rebuildView(View* view);
    // Empties the stack and makes this the only view.
    View* setFirstView(ViewFactory factory, const QVariant& data = {});
    // Empties the stack.
    void popAll();

    View* activeView() const;
    int length() const { return int(m_entries.size()); }
    // Whether the stack holds only the tab's own screens: none of them left it
    // (View::leavesTab), so its tab is lit.
    bool showsTabContent() const;
    // The data kept for the view at a depth (0 = first), also while that view is destroyed.
    QVariant dataAt(int depth) const;

    ActionBar* actionBar() const { return m_actionBar; }
    void showViewMenu();
    void hideViewMenu();
    bool isViewMenuOpen() const { return m_viewMenu && m_viewMenu->isOpen(); }

    // The device back key: the active view may cancel it; otherwise it pops (not the first
    // view). Returns whether the key was used.
    bool backKey();

signals:
    void activeViewChanged(toolkit::View* view);
    void tabChanged();
    // The active view's bars changed (tab bar shown or hidden, ...).
    void chromeChanged();

private:
    struct Entry {
        ViewFactory factory;
        QVariant data;
        QPointer<View> view;
        // Where the view was scrolled when it was covered, for Back.
        QList<ScrollMemory::Spot> scroll;
        QVariantMap keptContent; // of the view last made, while it is covered
        bool leavesTab = false;  // kept while the view is destroyed
    };
    View* build(Entry& entry, const QVariant& returned, bool changed = false);
    void cover(Entry& entry);
    void discard(View* view);
    void show(View* view, const QVariant& returned, bool rebuilt, bool changed = false);
    void refreshChrome();
    void animate(const QPixmap& leaving, Transition transition, bool forward);

    QList<Entry> m_entries;
    void refreshFirstViewNote();

    ActionBar* m_actionBar;
    QLabel* m_firstViewNote;
    QStackedWidget* m_stack;
    QPointer<ViewMenu> m_viewMenu;
    QMetaObject::Connection m_activeConnection;
    QString m_label, m_title;
    QIcon m_icon;
};

} // namespace toolkit
