#pragma once

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QVariantList>

#include "toolkit/ApplicationEventReceiver.h"
#include "toolkit/ApplicationFrame.h"

class ModelLocator;
class StartupWrapper;
namespace toolkit {
class ViewNavigator;
}

// The tabbed application: four navigators built from the menu table, the login view first
// in the first tab, and the application-wide requests the views bubble up ("logout",
// "selectHospital", "onChangeMenu").
class TelumaMobile : public toolkit::ApplicationFrame, public toolkit::ApplicationEventReceiver {
    Q_OBJECT
public:
    explicit TelumaMobile(QWidget* parent = nullptr);
    ~TelumaMobile() override;

    // Rebuilds tabMenu and moreMenu from the shown entries of confMenu.
    void setIconField();
    // The menu icon of a name that ConfigurationModel::getIconById gives.
    static QIcon iconByName(const QString& name);

    toolkit::ViewNavigator* nav1;
    toolkit::ViewNavigator* nav2;
    toolkit::ViewNavigator* nav3;
    toolkit::ViewNavigator* nav4;
    StartupWrapper* wpStart;

    // The version below which the stored configuration is migrated.
    static constexpr int CurrentConfigVersion = 84;

protected:
    void applicationEvent(toolkit::Event& event) override;
    // How the tabs' first views are made: the sign-in form in the first tab and the others
    // when their tab is first shown, or every one at once.
    enum class FirstViews { Login, Now };
    void createAnotherMenu(const QVariantList& entries, FirstViews firstViews);

private:
    void preinitialize();
    void migrateConfiguration();
    void restoreTab(int index);
    void onLogout();
    void logoutHandler(quint32 answer);
    void onSelectHospital();
    // A confirmed switch: the member starts afresh at the hospital now chosen.
    void startAtChosenHospital();
    // The hospital in use, over the first view of every tab once the member is in.
    void showActiveHospital();
    void onChangeMenuHandler();
    void wpStart_initiatingFailedHandler(const QString& reason);
    QList<toolkit::ViewNavigator*> navigators() const { return {nav1, nav2, nav3, nav4}; }

    ModelLocator* model;
    // Tabs whose first view is made when the tab is first selected.
    QHash<int, QString> m_pendingFirstViews;
    // The switch pop-up opened from a menu is up: a new hospital key is its confirmation.
    bool m_switchOpen = false;
    // The hospital chosen last failed to load: choosing it again loads it again.
    bool m_hospitalLoadFailed = false;
    int m_hospitalStarts = 0; // starts afresh at a chosen hospital
    bool m_signedIn = false;
};
