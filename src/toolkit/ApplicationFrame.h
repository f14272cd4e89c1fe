#pragma once

#include <QPointer>
#include <QWidget>

class QStackedWidget;
class QTabBar;

namespace toolkit {

class TabBar;
class ApplicationEventReceiver;
class ViewNavigator;

// The application's window: a phone-sized frame (360 x 640 unless set otherwise) holding one
// ViewNavigator per tab above a tab bar, with the pop-up layer over everything. Bubbling
// events that reach it go to the application's receiver. Escape (a desktop's back key) goes
// to the top pop-up, else to the active navigator.
class ApplicationFrame : public QWidget {
    Q_OBJECT
    Q_PROPERTY(
        int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    explicit ApplicationFrame(QWidget* parent = nullptr);
    ~ApplicationFrame() override;

    // The frame made last and still alive: pop-ups without an owner open over it.
    static ApplicationFrame* current();

    void setScreenSize(const QSize& size);
    QSize screenSize() const { return m_screenSize; }

    ViewNavigator* addNavigator(const QString& label = {}, const QIcon& icon = {});
    int navigatorCount() const;
    ViewNavigator* navigatorAt(int index) const;
    ViewNavigator* activeNavigator() const;

    int selectedIndex() const;
    void setSelectedIndex(int index);

    // The frame's own switch; the active view can hide the tab bar too.
    void setTabBarVisible(bool visible);
    bool isTabBarShown() const;
    QTabBar* tabBar() const;
    // Whether the tab bar lights the selected tab: not while its navigator shows a screen
    // from outside the tab.
    bool isSelectedTabLit() const;

    void setEventReceiver(ApplicationEventReceiver* receiver) { m_receiver = receiver; }
    ApplicationEventReceiver* eventReceiver() const { return m_receiver; }

    // The device back key; returns whether anything used it.
    bool backKey();

signals:
    void selectedIndexChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateTab(ViewNavigator* navigator);
    void updateTabBar();

    QStackedWidget* m_navigators;
    TabBar* m_tabBar;
    QSize m_screenSize{360, 640};
    ApplicationEventReceiver* m_receiver = nullptr;
    bool m_tabBarWanted = true;
};

} // namespace toolkit
