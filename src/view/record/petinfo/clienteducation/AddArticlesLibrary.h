#pragma once

#include "toolkit/View.h"

class LazyArrayCollection;
class PagedListController;
class QLabel;
class QLineEdit;
class QPushButton;
namespace toolkit {
class ListView;
}

// The article library: searches the client-education site page by page; a row's menu opens
// the article, e-mails it or associates it with the current client or a pet. Pushed with no
// data; hands nothing back; kept while the e-mail and association screens lie above it.
class AddArticlesLibrary : public toolkit::View {
    Q_OBJECT

public:
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString LOADING = QStringLiteral("loading");
    static inline const QString NODATA = QStringLiteral("nodata");

    explicit AddArticlesLibrary(QWidget* parent = nullptr);

    LazyArrayCollection* articles() const;
    PagedListController* paging() const { return m_paging; }
    toolkit::ListView* list() const { return m_list; }
    // The search address of a page for a text.
    static QString searchAddress(int page, const QString& text);
    // The rows of a search reply, and its page count (0 when missing).
    static QVariantList parseArticles(const QString& xml, int* pagingCount, bool* wellFormed);
    // The address to open for a row's link: relative links are on the site.
    static QString articleAddress(const QString& link);

    void search();

private:
    QVariant selectedRow() const;
    void openSelected(const QString& screen);

    PagedListController* m_paging;
    toolkit::ListView* m_list;
    QLineEdit* m_txtSearch;
    QPushButton* m_btnSearch;
    QLabel* m_noData;
    QLabel* m_loading;
};
