#pragma once

#include "helper/viewerbase/MenuScreen.h"
#include "platform/amf/Record.h"

class QLineEdit;
class QPushButton;
class QWidget;

// Adds a folder into `parentFolder`, renames `folder`, or deletes it. Opened by a folder
// screen with {type 1, parentFolder}, {type 2, folder} (a sub-folder row) or {type 4,
// folder} (the open folder). Hands back {isRefresh, folder, type, isFolder true}: isRefresh
// turns true as soon as the server confirmed a change, with type 1 and the new node after an
// add and type 3 after a delete. A rename writes the new name into the shared node itself.
class FolderEditView : public MenuScreen {
    Q_OBJECT
public:
    static constexpr int ADD_FOLDER = 1;
    static constexpr int EDIT_FOLDER = 2;
    static constexpr int DELETE_FOLDER = 3;
    static constexpr int EDIT_FOLDER_PARENT = 4;

    explicit FolderEditView(QWidget* parent = nullptr);

    QVariant returnObject() const override;

    bool isRefresh() const { return m_isRefresh; }
    int type() const { return m_type; }

    // The node of a folder the server just added under `parent`.
    static Record newFolderNode(const QString& name, const QVariant& id, const Record& parent);

protected:
    void creationComplete() override;

private:
    void save();
    void askDelete();
    void confirmed(const QString& message);
    void setBusy(bool busy);
    void leave();

    int m_type = ADD_FOLDER;
    Record m_folder;
    Record m_parentFolder;
    bool m_isRefresh = false;
    bool m_busy = false;
    QLineEdit* m_txtName;
    QWidget* m_buttonBar;
    QPushButton* m_btnSave;
    QPushButton* m_btnCancel;
};
