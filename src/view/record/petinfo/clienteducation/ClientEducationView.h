#pragma once

#include "helper/viewerbase/ViewRecord.h"

class LazyArrayCollection;
class PagedListController;
class QLabel;
class WidgetPetInfo;
class QToolButton;
struct Fault;
namespace toolkit {
class ListView;
}

// "Client Education": the articles associated with the model's current client, ten a page;
// a row's menu opens the article or removes the association; the add button opens the
// article library. Opened with no data (client record) or the patient record; it reads
// only ModelLocator.clientInfo (HospitalId, ClientId); the patient header shows while the
// model has a current patient.
class ClientEducationView : public ViewRecord {
    Q_OBJECT

public:
    static inline const QString LOADING = QStringLiteral("loading");
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString NO_DATA = QStringLiteral("no_data");

    explicit ClientEducationView(QWidget* parent = nullptr);

    LazyArrayCollection* dataList() const;
    PagedListController* paging() const { return m_paging; }
    toolkit::ListView* list() const { return m_list; }
    QAction* openItem() const { return m_openItem; }
    QAction* removeItem() const { return m_removeItem; }

protected:
    void creationComplete() override;
    void activate() override;

private:
    void openArticle();
    void removeAssociation();
    void removed(strandkit::Task* task);
    void reloadFromFirstPage();
    QVariant selectedRow() const;

    PagedListController* m_paging;
    strandkit::DelegateInvoker* m_diDisassociateArticle;
    toolkit::ListView* m_list;
    WidgetPetInfo* m_header;
    QLabel* m_noData;
    QToolButton* m_btnAdd;
    QAction* m_openItem;
    QAction* m_removeItem;
};
