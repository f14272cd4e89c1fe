/*
 * Builds one row widget for each link record it is handed, replacing the earlier rows, and stays
 * hidden until rows are first set.
 */
#include "view/veduzov/BookmarkLinkList.h"

#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "view/veduzov/AssociatedBookmarkItemView.h"

#include <QLabel>
#include <QVBoxLayout>

BookmarkLinkList::BookmarkLinkList(QWidget* parent)
    : QWidget(parent)
    , m_rows(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("associationList"));
    m_rows->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("Linked records"), this);
    caption->setProperty("styleName", QStringLiteral("fieldLabel"));
    m_rows->addWidget(caption);
    m_rows->setSpacing(toolkit::Density::scaled(4));
    hide();
}

void BookmarkLinkList::setRows(const QVariantList& rows) {
    // Deleting a row also takes it out of the layout. The caption is a plain label, so this search
    // passes it over.
    for (AssociatedBookmarkItemView* row : findChildren<AssociatedBookmarkItemView*>())
        delete row;
    show();
    for (const QVariant& row : rows)
        if (Record::isRecord(row))
            m_rows->addWidget(new AssociatedBookmarkItemView(row, this));
}
