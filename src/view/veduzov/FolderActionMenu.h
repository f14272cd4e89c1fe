#pragma once

#include "toolkit/PopUp.h"

#include <QPointer>
#include <QVariant>

// What may be done with a folder, by its Type: "Folder" offers rename (4) and delete (3),
// "DeletedFolder" restore (5), any other kind nothing but Cancel. An entry closes the menu
// with {folder, type}; Cancel closes it without a result.
class FolderActionMenu : public toolkit::PopUp {
    Q_OBJECT
public:
    static constexpr int ADD_FOLDER = 1;
    static constexpr int DELETE_FOLDER = 3;
    static constexpr int EDIT_FOLDER = 4;
    static constexpr int RESTORE_FOLDER = 5;

    explicit FolderActionMenu(const QVariant& folder, QWidget* parent = nullptr);

    // Opens a new menu over the application window.
    static FolderActionMenu* show(const QVariant& folder, CloseHandler closeHandler = {});
    static QPointer<FolderActionMenu> lastMenu;

    // The entries offered for a folder: {id, label} records.
    static QVariantList entriesFor(const QVariant& folder);

private:
    QVariant m_folder;
};
