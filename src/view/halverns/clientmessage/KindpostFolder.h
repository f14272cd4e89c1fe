#pragma once

#include "helper/viewerbase/MenuScreen.h"

class HospitalSwitchGuard;
class KindpostFolderRows;
class RetryButton;
class QPushButton;
class QToolButton;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit

// "Client Messages": the folders of the web site's client mailbox with their new-message
// counts, the first folder's sub-folders listed right after it. A folder with sub-folders
// opens the sub-folder screen, any other its message list. The view menu starts with a new
// message. The screen stays as it was while covered, and loads the folders again when a
// screen above hands back true (messages changed or a mail went out). A hospital switch
// drops the folders at once and loads the new hospital's.
class KindpostFolder : public MenuScreen {
    Q_OBJECT

public:
    explicit KindpostFolder(QWidget* parent = nullptr);

    KindpostFolderRows* folders() const { return m_folders; }

    // The rows: the top-level folders, the first one's sub-folders right after it.
    static QVariantList folderRows(const QVariantList& folders);

protected:
    void creationComplete() override;
    void activate() override;

private:
    strandkit::DelegateInvoker* folderCall();
    void getMessageFolder();
    void hospitalSwitched();
    void folderArrived(strandkit::Task* task);

    strandkit::DelegateInvoker* m_getMessageFolder;
    HospitalSwitchGuard* m_hospital;
    KindpostFolderRows* m_folders;
    QToolButton* m_btnBack;
    RetryButton* m_retry;
};
