#include "view/record/petinfo/clienteducation/AddArticlesLibrary.h"

#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/MenuScreen.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/config/DeploymentSettings.h"
#include "strandkit/task/ResourceLoader.h"
#include "toolkit/ListView.h"
#include "toolkit/UrlOpener.h"
#include "toolkit/ViewNavigator.h"
#include "toolkit/ViewRegistry.h"
#include "view/record/petinfo/clienteducation/ArticlePaging.h"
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
    , m_loader(new strandkit::ResourceLoader(this))
    , m_list(new toolkit::ListView(this))
    , m_txtSearch(new QLineEdit(this))
    , m_btnSearch(new QPushButton(tr("Search"), this))
    , m_noData(new QLabel(tr("No articles were found."), this))
    , m_loading(new QLabel(tr("Loading..."), this)) {
    setKeptAlive(true);
    const QString site = QUrl(ModelLocator::SEARCH_PARTNER_QA()).host();
    setTitle(site.isEmpty() ? tr("Article Library") : site);
    m_loader->subscribe(&strandkit::Task::completed, this, &AddArticlesLibrary::pageLoaded);
    m_loader->subscribe(&strandkit::Task::faulted, this, "fault",
                        [this](strandkit::Task*, const Fault& fault) { pageFailed(fault); });

    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    m_txtSearch->setPlaceholderText(tr("Search articles"));
    m_btnSearch->setObjectName(QStringLiteral("btnSearch"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<ArticleRenderer>();
    m_list->setDataProvider(&m_articles);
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
    states()->addState(DEFAULT);
    states()->addState(LOADING);
    states()->addState(NODATA);
    states()->includeIn(m_list, {DEFAULT, LOADING});
    states()->includeIn(m_loading, {LOADING});
    states()->includeIn(m_noData, {NODATA});
    setCurrentState(DEFAULT);

    m_articles.maxPage = 0;
    m_articles.nextPageFunction = [this] { requestPage(); };
    ArticlePaging::attach(m_list, &m_articles);
    connect(m_list, &toolkit::ListView::itemClicked, this, [this] {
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

QString AddArticlesLibrary::searchAddress(int page, const QString& text) {
    return ModelLocator::getInstance()->URL_SEARCHPARTNER() + QString::number(page) +
           QStringLiteral("&TextRestriction=") + QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString AddArticlesLibrary::articleAddress(const QString& link) {
    const QUrl url(link.trimmed());
    if (!url.isRelative())
        return link.trimmed();
    QString base = ModelLocator::SEARCH_PARTNER_QA();
    if (base.endsWith(QLatin1Char('/')) && link.startsWith(QLatin1Char('/')))
        base.chop(1);
    return base + link.trimmed();
}

QVariantList AddArticlesLibrary::parseArticles(const QString& xml, int* pagingCount,
                                               bool* wellFormed) {
    QVariantList rows;
    *pagingCount = 0;
    QXmlStreamReader reader(xml);
    int depth = 0;
    bool inArticles = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (depth == 1) {
                *pagingCount = reader.attributes().value(QLatin1String("PagingCount")).toInt();
            } else if (depth == 2 && reader.name() == QLatin1String("Articles")) {
                inArticles = true;
            } else if (depth == 3 && inArticles && reader.name() == QLatin1String("Article")) {
                Record row;
                for (const char* field :
                     {"ItemNo", "Title", "Source", "PublishedDate", "ArticleID", "Link"})
                    row.set(QString::fromLatin1(field),
                            reader.attributes().value(QString::fromLatin1(field)).toString());
                rows.append(QVariant::fromValue(row));
            }
        } else if (reader.isEndElement()) {
            if (depth == 2)
                inArticles = false;
            --depth;
        }
    }
    *wellFormed = !reader.hasError();
    return rows;
}

void AddArticlesLibrary::search() {
    m_loader->stop();
    m_articles.currentPage = 1;
    m_articles.maxPage = 0;
    m_articles.removeAll();
    requestPage();
}

void AddArticlesLibrary::requestPage() {
    m_loader->setUrl(searchAddress(m_articles.currentPage, m_txtSearch->text()));
    setCurrentState(LOADING);
    m_loader->execute();
}

void AddArticlesLibrary::pageLoaded(strandkit::Task* task) {
    int pages = 0;
    bool wellFormed = true;
    const QVariantList rows = parseArticles(task->resultObject().toString(), &pages, &wellFormed);
    if (!wellFormed) {
        ArticlePaging::pageFailed(&m_articles);
        setCurrentState(m_articles.isEmpty() ? NODATA : DEFAULT);
        Alert::show(tr("The article search failed: the site's answer could not be read. Please "
                       "try again."),
                    QStringLiteral("Error"));
        return;
    }
    m_articles.maxPage = pages;
    m_articles.addNextRecords(rows);
    setCurrentState(m_articles.isEmpty() ? NODATA : DEFAULT);
}

void AddArticlesLibrary::pageFailed(const Fault& fault) {
    ArticlePaging::pageFailed(&m_articles);
    setCurrentState(m_articles.isEmpty() ? NODATA : DEFAULT);
    Alert::show(ServerAnswer::faultText(tr("The article search"), fault) + QLatin1Char(' ') +
                    tr("Please try again."),
                QStringLiteral("Error"));
}

QVariant AddArticlesLibrary::selectedRow() const {
    return m_list->selectedIndex() >= 0 ? m_list->selectedItem() : QVariant();
}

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
