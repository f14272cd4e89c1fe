#pragma once

#include "helper/viewerbase/ViewBase.h"

#include <QDateTime>

class LazyArrayCollection;
class PagedListController;
class QLabel;
class QLineEdit;
class QPushButton;
struct FilterNoteVo;
struct NotesFilterObject;
namespace toolkit {
class ListView;
}

// "Notes": the notes the staff of the current hospital wrote, ten a page as the list scrolls;
// by default those of the last 30 days of every type and author. The filter narrows the list,
// the keyword field searches the hospital's notes, a row opens the note and its names open
// the client or patient record. The screen stays alive under the screens pushed over it and
// acts on what they hand back: "load" reloads page 1, "noLoad" (and any value that is not the
// filter's object) leaves the list alone, the filter's object is applied.
class Notes : public ViewBase {
    Q_OBJECT

public:
    static inline const QString LOADING = QStringLiteral("loading");
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString NO_DATA = QStringLiteral("nodata");
    static inline const QString LOAD = QStringLiteral("load");
    static inline const QString NO_LOAD = QStringLiteral("noLoad");

    explicit Notes(QWidget* parent = nullptr);

    LazyArrayCollection* noteList() const;
    PagedListController* paging() const { return m_paging; }
    toolkit::ListView* list() const { return m_list; }
    bool isSearch() const { return m_isSearch; }
    QDateTime priorDate() const { return m_priorDate; }
    QDateTime currentDate() const { return m_currentDate; }
    QVariantList userHospital() const { return m_userHospital; }

    // The request of the filter mode and of the search mode.
    FilterNoteVo filterRequest() const;
    FilterNoteVo searchRequest() const;
    // What the filter screen is opened with.
    QVariant filterData() const;
    static QString dateText(const QDateTime& date);

protected:
    void activate() override;

private:
    void actOnData();
    void loadFromStart();
    void usersArrived(strandkit::Task* task);
    void applyFilter(const NotesFilterObject& filter);
    void searchNotes();
    void openFilter();
    void openRow(const QVariant& row);

    PagedListController* m_paging;
    strandkit::DelegateInvoker* m_diGetUsersByHospital;
    toolkit::ListView* m_list;
    QWidget* m_loading;
    QLabel* m_noData;
    QLineEdit* m_txtSearch;
    QPushButton* m_btnSearch;

    QDateTime m_priorDate;
    QDateTime m_currentDate;
    QString m_noteType = QStringLiteral("All");
    QString m_noteUser = QStringLiteral("All");
    double m_userId = 0;
    QString m_addedParam;
    bool m_isAttachment = false;
    QVariantList m_userHospital;
    bool m_isSearch = false;
};
