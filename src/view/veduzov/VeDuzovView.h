#pragma once

#include "helper/viewerbase/HandledCalls.h"
#include "helper/viewerbase/ViewBase.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/SequenceTask.h"
#include "toolkit/ArrayCollection.h"

#include <QPointer>

class QLineEdit;
class QPushButton;
class RetryButton;
struct Fault;

namespace toolkit {
class ListView;
}

// The VeDuzov tab: the roots of the member's folder tree (main folder, then "patient links")
// and the "Deleted Folder" root. A tapped root opens its folder screen; the search box opens
// the bookmark search. Any value handed back by a screen it opened reloads the tree.
//
// Leaving the screen does not cancel anyone's calls: a load still out when the screen is
// covered or another tab is chosen is dropped, and the screen loads again when shown.
class VeDuzovView : public ViewBase {
    Q_OBJECT
public:
    explicit VeDuzovView(QWidget* parent = nullptr);

    toolkit::ArrayCollection* folderList() { return &m_folderList; }
    bool isLoading() const { return m_seqloadFolder != nullptr; }

    void load();

protected:
    void creationComplete() override;
    void activate() override;
    void deactivate() override;

private:
    // Releases the running load and its two calls.
    void dropLoad();
    void onLoaded(strandkit::Task* source);
    void onFailed(strandkit::Task* source, const Fault& fault);
    void openRoot(const QVariant& row);
    void search();

    toolkit::ArrayCollection m_folderList;
    toolkit::ListView* m_list;
    QLineEdit* m_txtSearch;
    QPushButton* m_btnSearch;
    RetryButton* m_retry;
    HandledCalls m_calls;
    QPointer<strandkit::SequenceTask> m_seqloadFolder;
    QPointer<strandkit::DelegateInvoker> m_loadFolderBookmark;
    QPointer<strandkit::DelegateInvoker> m_loadDeletedFolder;
    bool m_cutShort = false;
};
