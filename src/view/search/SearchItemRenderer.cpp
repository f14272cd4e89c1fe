/*
 * Holds one widget for each kind of row in a stack and brings the fitting one to the front.
 * setData turns the kind into m_state, and shown maps m_state back to a widget, on which both the
 * stack and the size methods rely.
 */
#include "view/search/SearchItemRenderer.h"

#include "view/search/DoCommonSearchFilter.h"
#include "view/search/SarchResultByClientItemRenderer.h"
#include "view/search/SearchResultByLabItemRenderer.h"
#include "view/search/SearchResultByPetItemRenderer.h"

#include <QStackedLayout>

SearchItemRenderer::SearchItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_client(new SarchResultByClientItemRenderer(this))
    , m_pet(new SearchResultByPetItemRenderer(this))
    , m_lab(new SearchResultByLabItemRenderer(this))
    , m_stack(new QStackedLayout(this)) {
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_client);
    m_stack->addWidget(m_pet);
    m_stack->addWidget(m_lab);
}

void SearchItemRenderer::setData(const QVariant& data) {
    m_data = data;
    switch (DoCommonSearchFilter::kindOf(data)) {
    case DoCommonSearchFilter::Kind::Client:
        m_state = QStringLiteral("client");
        m_client->setData(data);
        break;
    case DoCommonSearchFilter::Kind::Lab:
        m_state = QStringLiteral("lab");
        m_lab->setData(data);
        break;
    case DoCommonSearchFilter::Kind::Patient:
        m_state = QStringLiteral("pet");
        m_pet->setData(data);
        break;
    }
    // shown reads m_state, so this must come after the switch.
    m_stack->setCurrentWidget(shown());
    // The size comes from the row in front, which may just have changed, so the surrounding layout
    // is told to ask again.
    updateGeometry();
}

QWidget* SearchItemRenderer::shown() const {
    if (m_state == QLatin1String("pet"))
        return m_pet;
    if (m_state == QLatin1String("lab"))
        return m_lab;
    return m_client;
}

QSize SearchItemRenderer::sizeHint() const {
    return shown()->sizeHint();
}

int SearchItemRenderer::heightForWidth(int width) const {
    QWidget* row = shown();
    // A row without height-for-width would answer -1 here, so the height of its size hint is used.
    return row->hasHeightForWidth() ? row->heightForWidth(width) : row->sizeHint().height();
}
