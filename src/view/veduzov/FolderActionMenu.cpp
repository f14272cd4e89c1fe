/*
 * Turns a folder's Type into a short list of entries and builds a button for each, above a fixed
 * Cancel. The ids travel from entriesFor() through the buttons into the result, where the close
 * handler reads them together with the folder. show() is the usual way in: it creates the menu,
 * attaches the handler, remembers the menu and opens it.
 */
#include "view/veduzov/FolderActionMenu.h"

#include "helper/SkinPictures.h"
#include "helper/veduzov/FolderNode.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// A guarded pointer: it turns null by itself when the menu is destroyed, so it has to be checked
// before use.
QPointer<FolderActionMenu> FolderActionMenu::lastMenu;

namespace {
QVariant entry(int id, const QString& label) {
    Record e;
    e.set(QStringLiteral("id"), id);
    e.set(QStringLiteral("label"), label);
    return QVariant::fromValue(e);
}
} // namespace

// Needs no menu instance, so the choices can be asked for without opening one. A folder of another
// Type gets an empty list.
QVariantList FolderActionMenu::entriesFor(const QVariant& folder) {
    const QString type = Record::from(folder).value(QStringLiteral("Type")).toString();
    if (type == FolderNode::FOLDER)
        return {entry(EDIT_FOLDER, tr("Edit Folder")), entry(DELETE_FOLDER, tr("Delete Folder"))};
    if (type == FolderNode::DELETED_FOLDER)
        return {entry(RESTORE_FOLDER, tr("Restore Folder"))};
    return {};
}

FolderActionMenu::FolderActionMenu(const QVariant& folder, QWidget* parent)
    : PopUp(parent)
    , m_folder(folder) {
    setObjectName(QStringLiteral("folderActionMenu"));
    setDimColor(QColor(0, 0, 0, 128));
    auto* column = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(
        toolkit::Picture::load(SkinPictures::path("folder"), toolkit::Density::scaled(32)));
    auto* name = new QLabel(Record::from(folder).value(QStringLiteral("name")).toString(), this);
    name->setObjectName(QStringLiteral("lblFolderName"));
    // Folder names are typed by users; as plain text, a name such as "<b>x</b>" shows literally.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    head->addWidget(icon);
    head->addWidget(name, 1);
    column->addLayout(head);
    for (const QVariant& value : entriesFor(folder)) {
        const Record e = Record::from(value);
        const int id = e.value(QStringLiteral("id")).toInt();
        auto* button = new QPushButton(e.value(QStringLiteral("label")).toString(), this);
        // The id makes the name unique within the menu: a "Folder" gets menuEntry4 and menuEntry3.
        button->setObjectName(QStringLiteral("menuEntry%1").arg(id));
        button->setProperty("menuEntry", true);
        button->setMinimumHeight(toolkit::Density::scaled(48));
        // The id is captured by value, because the loop's variable is gone by the time the button
        // is clicked.
        connect(button, &QPushButton::clicked, this, [this, id] {
            Record result;
            result.set(QStringLiteral("folder"), m_folder);
            result.set(QStringLiteral("type"), id);
            close(QVariant::fromValue(result), true);
        });
        column->addWidget(button);
    }
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setMinimumHeight(toolkit::Density::scaled(48));
    connect(cancel, &QPushButton::clicked, this, [this] { close(); });
    column->addWidget(cancel);
    setMinimumWidth(toolkit::Density::scaled(260));
}

FolderActionMenu* FolderActionMenu::show(const QVariant& folder, CloseHandler closeHandler) {
    auto* menu = new FolderActionMenu(folder);
    // The handler and lastMenu are set before opening, so both are in place once the menu can be
    // used. Without a handler the popup's own setting is left alone.
    if (closeHandler)
        menu->setCloseHandler(std::move(closeHandler));
    lastMenu = menu;
    menu->open(false);
    return menu;
}
