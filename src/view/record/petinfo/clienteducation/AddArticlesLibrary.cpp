/*
 * Searches an article site page by page, lists the results and offers actions on the selected one
 * in the view menu. The button or the Return key reloads the pager, whose task builds the address
 * from the page number and the search box and whose reader turns the XML answer into rows through
 * parseArticles. A click on a row opens the menu, and its items then act on selectedRow: they open
 * the link or push another screen with the row as its data. Nothing is searched at construction.
 */
#include "view/record/petinfo/clienteducation/AddArticlesLibrary.h"

#include "helper/alert/Alert.h"
#include "helper/viewerbase/MenuScreen.h"
#include "helper/viewerbase/PagedListController.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/soap/XmlReading.h"
#include "strandkit/task/ResourceLoader.h"
#include "toolkit/ListView.h"
#include "toolkit/UrlOpener.h"
#include "toolkit/ViewNavigator.h"
#include "toolkit/ViewRegistry.h"
#include "view/record/petinfo/clienteducation/ArticleRenderer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QXmlStreamReader>

AddArticlesLibrary::AddArticlesLibrary(QWidget* parent)
    : toolkit::View(parent)
    , m_list(new toolkit::ListView(this))
    , m_txtSearch(new QLineEdit(this))
    , m_btnSearch(new QPushButton(tr("Search"), this))
    , m_noData(new QLabel(tr("No articles were found."), this))
    , m_loading(new QLabel(tr("Loading..."), this)) {
    setKeptAlive(true);
    // Named as a library, not by the site it searches.
    setTitle(tr("Article Library"));
    m_paging = new PagedListController(this, m_list);
    // The page size is ignored, because the address carries just a page number and the search
    // text.
    m_paging->setPageTask([this](int page, int) {
        return new strandkit::ResourceLoader(searchAddress(page, m_txtSearch->text()));
    });
    // An unreadable answer is reported as refused with a message; otherwise it would pass for a
    // search that found nothing.
    m_paging->setPageReader([](const QVariant& result) {
        PagedListController::Page page;
        bool wellFormed = true;
        page.rows = parseArticles(result.toString(), &page.pageCount, &wellFormed);
        page.refused = !wellFormed;
        if (!wellFormed)
            page.message = tr("the site's answer could not be read.");
        return page;
    });
    m_paging->setFailureText(tr("The article search failed."));

    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    m_txtSearch->setPlaceholderText(tr("Search articles"));
    m_btnSearch->setObjectName(QStringLiteral("btnSearch"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<ArticleRenderer>();
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_loading->setObjectName(QStringLiteral("loadingStrip"));
    connect(m_btnSearch, &QPushButton::clicked, this, &AddArticlesLibrary::search);
    connect(m_txtSearch, &QLineEdit::returnPressed, this, &AddArticlesLibrary::search);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_txtSearch, 1);
    searchRow->addWidget(m_btnSearch);
    auto* column = new QVBoxLayout(this);
    column->addLayout(searchRow);
    column->addWidget(m_loading);
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_paging->retryButton());
    m_paging->useStates(m_loading, m_noData, NODATA, LOADING);
    setCurrentState(DEFAULT);
    connect(m_list, &toolkit::ListView::itemClicked, this, [this] {
        // The menu's actions need a selected row, so a click that leaves none selected does not
        // open it.
        if (m_list->selectedIndex() >= 0 && navigator())
            navigator()->showViewMenu();
    });

    connect(addViewMenuItem(QStringLiteral("openArticleItem"), tr("Open Article")),
            &QAction::triggered, this, [this] {
                const QVariant row = selectedRow();
                if (row.isValid())
                    toolkit::UrlOpener::open(
                        articleAddress(Record::from(row).value(QStringLiteral("Link")).toString()));
            });
    connect(addViewMenuItem(QStringLiteral("emailArticleItem"), tr("Email Article")),
            &QAction::triggered, this,
            [this] { openSelected(QStringLiteral("SentEmailArticles")); });
    connect(addViewMenuItem(QStringLiteral("associateArticleItem"), tr("Associate Article")),
            &QAction::triggered, this,
            [this] { openSelected(QStringLiteral("AssociatedArticle")); });
}

// The page number is appended directly, so the configured address must end where that value
// belongs. Encoding keeps the text inside its parameter: "cat & dog" becomes cat%20%26%20dog,
// where a bare & would begin another parameter.
QString AddArticlesLibrary::searchAddress(int page, const QString& text) {
    return ModelLocator::getInstance()->URL_SEARCHPARTNER() + QString::number(page) +
           QStringLiteral("&TextRestriction=") + QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// A link with a scheme is used as it is, apart from trimming. Others are appended to the base, and
// if the base ends in a slash and the link is "/a/7", one slash is dropped so that they do not
// double. An empty link gives the base itself.
QString AddArticlesLibrary::articleAddress(const QString& link) {
    const QUrl url(link.trimmed());
    if (!url.isRelative())
        return link.trimmed();
    QString base = ModelLocator::SEARCH_PARTNER_QA();
    if (base.endsWith(QLatin1Char('/')) && link.startsWith(QLatin1Char('/')))
        base.chop(1);
    return base + link.trimmed();
}

// Walks the XML by depth: the root is 1, Articles 2 and Article 3. An Article becomes a row only
// at depth 3 inside Articles, so elements of that name elsewhere are passed over. Both output
// pointers are written unconditionally and must not be null.
QVariantList AddArticlesLibrary::parseArticles(const QString& xml, int* pagingCount,
                                               bool* wellFormed) {
    QVariantList rows;
    *pagingCount = 0;
    QXmlStreamReader reader(xml);
    int depth = 0;
    bool inArticles = false;
    *wellFormed = XmlReading::toRootElement(reader);
    // Without a root element the caller gets no rows and a page count of 0.
    if (!*wellFormed)
        return rows;
    // The reader must already stand on the root's start tag, so the body runs before the first
    // readNext(). Advancing first would skip PagingCount and put each depth one too low.
    for (; !reader.atEnd(); reader.readNext()) {
        if (reader.isStartElement()) {
            ++depth;
            // A missing or non-numeric PagingCount reads as 0.
            if (depth == 1) {
                *pagingCount = reader.attributes().value(QLatin1String("PagingCount")).toInt();
            } else if (depth == 2 && reader.name() == QLatin1String("Articles")) {
                inArticles = true;
            } else if (depth == 3 && inArticles && reader.name() == QLatin1String("Article")) {
                Record row;
                // An absent attribute is stored as an empty string, so each row has all six keys.
                for (const char* field :
                     {"ItemNo", "Title", "Source", "PublishedDate", "ArticleID", "Link"})
                    row.set(QString::fromLatin1(field),
                            reader.attributes().value(QString::fromLatin1(field)).toString());
                rows.append(QVariant::fromValue(row));
            }
        } else if (reader.isEndElement()) {
            // Tested before the decrement, while depth is still the level of the element being
            // closed.
            if (depth == 2)
                inArticles = false;
            --depth;
        }
    }
    *wellFormed = !reader.hasError();
    // atEnd() also turns true on a parse error, so the rows read before a break in the XML are
    // returned along with wellFormed set to false.
    return rows;
}

LazyArrayCollection* AddArticlesLibrary::articles() const {
    return m_paging->rows();
}

void AddArticlesLibrary::search() {
    m_paging->reload();
}

// With nothing selected the result is an invalid QVariant, which the callers test with isValid().
QVariant AddArticlesLibrary::selectedRow() const {
    return m_list->selectedIndex() >= 0 ? m_list->selectedItem() : QVariant();
}

// The registry is asked before the push, so a screen that is not registered brings up the alert
// and the navigator is left alone.
void AddArticlesLibrary::openSelected(const QString& screen) {
    const QVariant row = selectedRow();
    if (!row.isValid() || !navigator())
        return;
    if (!toolkit::ViewRegistry::contains(screen)) {
        Alert::show(MenuScreen::notAvailableText());
        return;
    }
    navigator()->pushView(screen, row);
}
