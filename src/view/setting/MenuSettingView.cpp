/*
 * Lets the user edit a copy of the menu table and writes it back only on Save. activate() fills
 * the list from the configuration; onSaveConfig() checks the rows, puts the held-back last entry
 * on again, and updates first the configuration, then the user's record, then the device's
 * storage. Closing the alert that follows sends the event that has the tabs rebuilt.
 */
#include "view/setting/MenuSettingView.h"

#include "helper/alert/Alert.h"
#include "model/ModelLocator.h"
#include "model/UserConfigurationModel.h"
#include "platform/amf/Record.h"
#include "strandkit/utils/SimpleConfigration.h"
#include "strandkit/utils/Utility.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/more/MoreClassRenderer.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

MenuSettingView::MenuSettingView(QWidget* parent)
    : ViewBase(parent)
    , m_dataList(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(this))
    , m_actionGroup(new QWidget(this))
    , m_btnCancel(new QPushButton(tr("Cancel"), m_actionGroup))
    , m_btnSave(new QPushButton(tr("Save"), m_actionGroup)) {
    setTitle(tr("Menu Setting"));
    m_list->setObjectName(QStringLiteral("list"));
    m_actionGroup->setObjectName(QStringLiteral("actionGroup"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnSave->setObjectName(QStringLiteral("btnSave"));
    m_list->setItemRenderer<MoreClassRenderer>();
    m_list->setDragToReorder(true);
    m_list->setAllowSelection(false);
    m_list->setDataProvider(m_dataList);

    auto* buttons = new QHBoxLayout(m_actionGroup);
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnSave);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list, 1);
    column->addWidget(m_actionGroup);

    // Nothing has to be undone here: edits live in the copy, and the next activate() replaces it.
    connect(m_btnCancel, &QPushButton::clicked, this, [this] {
        if (navigator())
            navigator()->popView();
    });
    connect(m_btnSave, &QPushButton::clicked, this, &MenuSettingView::onSaveConfig);
}

// Counts an entry as shown only when its "value" equals true; an invalid value counts as hidden.
bool MenuSettingView::filterMenu(const QVariant& entry) {
    return Record::from(entry).value(QStringLiteral("value")) == QVariant(true);
}

void MenuSettingView::creationComplete() {
    generateMoreMenu();
}

// The deep copy keeps edits to the rows out of the configuration until Save. With seven stored
// entries the list shows six; onSaveConfig() adds the seventh again. The check is needed because
// removeLast() must not be called on an empty list.
void MenuSettingView::activate() {
    QVariantList copy = strandkit::Utility::clone(model()->CONFIGURATION()->confMenu()).toList();
    if (!copy.isEmpty())
        copy.removeLast();
    m_dataList->setSource(copy);
}

void MenuSettingView::onSaveConfig() {
    const QVariantList rows = m_dataList->toList();
    // The held-back last entry is not among these rows and so does not count: three shown rows are
    // refused with nothing stored, four pass.
    const auto shown = std::count_if(rows.begin(), rows.end(), &MenuSettingView::filterMenu);
    if (shown < MinimumShown) {
        Alert::show(TooFewText, QStringLiteral("Information"));
        return;
    }
    ConfigurationModel* configuration = model()->CONFIGURATION();
    QVariantList menu = rows;
    // Read before setconfMenu() replaces the table. Appending the stored last entry keeps it in
    // last place, where activate() expects it.
    const QVariantList stored = configuration->confMenu();
    if (!stored.isEmpty())
        menu.append(stored.last());
    configuration->setconfMenu(menu);
    // Copies the table from the configuration into the user's record, so it must follow
    // setconfMenu() and precede the save, which is to include both.
    savingToConfig();

    strandkit::SimpleConfigration::saveConfiguration(configuration);
    const QString failure = strandkit::SimpleConfigration::getInstance()->lastError();

    // The alert may be closed after this view is gone; the pointer is then null and the event is
    // skipped.
    QPointer<MenuSettingView> self(this);
    auto rebuildTabs = [self](toolkit::PopUpCloseEvent&) {
        if (self)
            self->bubble(QStringLiteral("onChangeMenu"));
    };
    if (failure.isEmpty()) {
        Alert::show(SavedText, QStringLiteral("Information"), Alert::OK, rebuildTabs);
    } else {
        // The new menu applies now, but the device could not keep it: say so.
        Alert::show(tr("Your menu settings are used for now but could not be saved on this "
                       "device, so they will be lost when the application restarts (%1).")
                        .arg(failure),
                    QStringLiteral("Error"), Alert::OK, rebuildTabs);
    }
}

// Without user data the name is empty, and the menu is stored under that empty name. A user's
// first save creates the record.
void MenuSettingView::savingToConfig() {
    ConfigurationModel* configuration = model()->CONFIGURATION();
    const QString username = model()->USER_DATA() ? model()->USER_DATA()->Username() : QString();
    UserConfigurationModel* settings = configuration->userConfiguration(username);
    if (!settings) {
        settings = new UserConfigurationModel(configuration);
        configuration->setUserConfiguration(username, settings);
    }
    settings->setsavedMenu(configuration->confMenu());
}
