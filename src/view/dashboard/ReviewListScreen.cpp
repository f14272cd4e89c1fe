#include "view/dashboard/ReviewListScreen.h"

#include "helper/viewerbase/DateWindowBar.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "view/components/LoadingView.h"
#include "vo/PaginationParam.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ReviewListScreen::ReviewListScreen(const QString& title, const QString& noDataText,
                                   toolkit::ListView::RendererFactory rows, QWidget* parent)
    : ViewBase(parent)
    , m_list(new toolkit::ListView(this))
    , m_window(new DateWindowBar(this))
    , m_btShow(new QPushButton(tr("Show Reviewed"), this))
    , m_noData(new QLabel(noDataText, this))
    , m_loading(new LoadingView(this))
    , m_btContainer(new QWidget(this))
    , m_btnMark(new QPushButton(tr("Mark Reviewed"), m_btContainer))
    , m_btnUnmark(new QPushButton(tr("Unmark Reviewed"), m_btContainer)) {
    setTitle(title);
    setKeptAlive(true);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRendererFactory(std::move(rows));
    m_btShow->setObjectName(QStringLiteral("btShow"));
    m_btShow->setCheckable(true);
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_loading->setObjectName(QStringLiteral("loadingView"));
    m_btContainer->setObjectName(QStringLiteral("btContainer"));
    m_btnMark->setObjectName(QStringLiteral("btnMark"));
    m_btnUnmark->setObjectName(QStringLiteral("btnUnmark"));
    m_window->setDefaultSpan(-2, 0);
    setCaptions(tr("Show Reviewed"), tr("Hide Reviewed"), tr("Mark Reviewed"),
                tr("Unmark Reviewed"));

    m_paging = new PagedListController(this, m_list);
    m_paging->useStates(m_loading, m_noData);
    m_paging->followHospital();
    connect(m_window, &DateWindowBar::windowChosen, m_paging, &PagedListController::reload);
    connect(m_btShow, &QPushButton::clicked, this, [this] {
        m_showAll = !m_showAll;
        m_btShow->setChecked(m_showAll);
        m_btShow->setText(m_showAll ? m_hideText : m_showText);
        m_paging->reload();
    });
    m_marks = new ReviewMarker(this, m_paging->rows(), m_btContainer, QStringLiteral("selected"));
    m_marks->watch(m_list);
    m_marks->setGuard(m_paging->hospitalGuard());
    RecordLinks::attach(this, m_list);

    auto* strip = new QHBoxLayout(m_btContainer);
    strip->addWidget(m_btnMark);
    strip->addWidget(m_btnUnmark);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_window);
    column->addWidget(m_btShow);
    column->addWidget(m_loading);
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_paging->retryButton());
    column->addWidget(m_btContainer);
}

void ReviewListScreen::setQuery(strandkit::DelegateInvoker::Operation operation,
                                QueryArguments arguments) {
    m_paging->setOperation(
        std::move(operation), [this, arguments = std::move(arguments)](int page, int size) {
            PaginationParam paging;
            paging.PageIndex = page;
            paging.PageSize = size;
            return arguments(m_window->window(), m_showAll, QVariant::fromValue(paging));
        });
}

void ReviewListScreen::setCaptions(const QString& show, const QString& hide, const QString& mark,
                                   const QString& unmark) {
    m_showText = show;
    m_hideText = hide;
    m_btShow->setText(m_showAll ? hide : show);
    m_btnMark->setText(mark);
    m_btnUnmark->setText(unmark);
}

ReviewListScreen::QueryArguments ReviewListScreen::windowArguments(const QVariantList& between) {
    return [this, between](const DateWindow& window, bool showAll, const QVariant& page) {
        QVariantList arguments{model()->HOSPITAL_KEY(), window.startText(), window.endText()};
        arguments << between << showAll << showAll << page;
        return arguments;
    };
}

PagedListController::Page ReviewListScreen::recentDataPage(const QVariant& result) {
    PagedListController::Page page = PagedListController::readPage(result);
    const Record answer = Record::from(Record::from(result).value(QStringLiteral("Result")));
    page.rows = answer.value(QStringLiteral("RecentData")).toList();
    return page;
}

void ReviewListScreen::setStatusMarks(const StatusMark& markAs, const QString& open,
                                      const QString& done, const QString& nothingToMark,
                                      const QString& nothingToUnmark) {
    ReviewMarker::Mark mark = markAs(open, done, nothingToMark);
    mark.accepted = ReviewMarker::reloadPageOne(m_paging);
    ReviewMarker::Mark unmark = markAs(done, open, nothingToUnmark);
    unmark.accepted = mark.accepted;
    setMarks(std::move(mark), std::move(unmark));
}

void ReviewListScreen::setMarks(ReviewMarker::Mark mark, ReviewMarker::Mark unmark) {
    m_marks->addMark(m_btnMark, std::move(mark));
    m_marks->addMark(m_btnUnmark, std::move(unmark));
}

QVariantList ReviewListScreen::tickedItems(const QVariantList& groups, const QString& itemsField,
                                           const QString& status) {
    QVariantList items;
    for (const QVariant& group : groups)
        for (const QVariant& item : Record::from(group).value(itemsField).toList()) {
            const Record record = Record::from(item);
            if (status.isEmpty() || (record.value(QStringLiteral("selected")).toBool() &&
                                     record.value(QStringLiteral("Status")).toString() == status))
                items << item;
        }
    return items;
}

void ReviewListScreen::activate() {
    ViewBase::activate();
    if (!m_started) {
        m_started = true;
        m_window->apply();
        m_paging->reload();
        return;
    }
    if (m_reloadOnReturn && !m_paging->rows()->isEmpty())
        m_paging->reload();
}
