#pragma once

#include "helper/viewerbase/ViewBase.h"

class KindpostFolderRows;

// The sub-folders of one mailbox folder, titled by the folder; a tap opens a sub-folder's
// message list. It asks the server nothing: the rows are the folder's `children`. The folder
// belongs to one hospital: a hospital switch empties the rows and closes the screen.
class KindpostDetailFolder : public ViewBase {
    Q_OBJECT

public:
    explicit KindpostDetailFolder(QWidget* parent = nullptr);

    KindpostFolderRows* folders() const { return m_folders; }

protected:
    void creationComplete() override;
    void activate() override;

private:
    void showChildren();

    KindpostFolderRows* m_folders;
};
