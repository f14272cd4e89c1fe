/*
 * Lays out its whole content once in the constructor, with equal stretches at both ends that keep
 * the indicator and its text centred at any width.
 */
#include "view/components/LoadingView.h"

#include "toolkit/BusyIndicator.h"

#include <QHBoxLayout>
#include <QLabel>

LoadingView::LoadingView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("loadingView"));
    // Without this attribute a QWidget subclass would not draw a background set by a style sheet.
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    row->addStretch(1);
    row->addWidget(new toolkit::BusyIndicator(this));
    auto* text = new QLabel(tr("Loading..."), this);
    text->setObjectName(QStringLiteral("loadingText"));
    row->addWidget(text);
    row->addStretch(1);
}
