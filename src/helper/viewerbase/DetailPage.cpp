/*
 * Builds a page whose content scrolls while its buttons stay in view beneath it.
 */
#include "helper/viewerbase/DetailPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

void DetailPage::build(QWidget* screen, QWidget* content, const QString& scrollName,
                       const QList<QPushButton*>& buttons) {
    auto* scroll = new QScrollArea(screen);
    scroll->setObjectName(scrollName);
    // Lets the content follow the width of the viewport instead of keeping its own size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the content.
    scroll->setWidget(content);
    auto* page = new QVBoxLayout(screen);
    page->setContentsMargins(0, 0, 0, 0);
    // The stretch gives all spare height to the scroll area, so the button row keeps its natural
    // height.
    page->addWidget(scroll, 1);
    if (buttons.isEmpty())
        return;
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 6, 12, 12);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    page->addLayout(row);
}
