#pragma once

#include "helper/viewerbase/ViewBase.h"

class QPushButton;
namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// "Menu Setting": which main-menu entries show and in which order. The list works on a deep
// copy of the menu table without its last entry (this screen's own), rebuilt on every
// activation. A save needs at least four shown entries; it stores the table in the device
// configuration and the member's settings record, then asks the application to rebuild its
// tabs ("onChangeMenu").
class MenuSettingView : public ViewBase {
    Q_OBJECT

public:
    static constexpr int MinimumShown = 4;
    static inline const QString TooFewText =
        QStringLiteral("There should be minimal 4 menu showing on Tab Menu");
    static inline const QString SavedText =
        QStringLiteral("You have successfully changed your menu settings.");

    explicit MenuSettingView(QWidget* parent = nullptr);

    toolkit::ArrayCollection* dataList() const { return m_dataList; }
    toolkit::ListView* list() const { return m_list; }
    QWidget* actionGroup() const { return m_actionGroup; }
    QPushButton* btnCancel() const { return m_btnCancel; }
    QPushButton* btnSave() const { return m_btnSave; }

    static bool filterMenu(const QVariant& entry);

protected:
    void creationComplete() override;
    void activate() override;
    void onSaveConfig();

private:
    void savingToConfig();

    toolkit::ArrayCollection* m_dataList;
    toolkit::ListView* m_list;
    QWidget* m_actionGroup;
    QPushButton* m_btnCancel;
    QPushButton* m_btnSave;
};
