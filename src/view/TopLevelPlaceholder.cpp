/*
 * Builds a screen whose body is one centred notice.
 */
#include "view/TopLevelPlaceholder.h"

#include <QLabel>
#include <QVBoxLayout>

TopLevelPlaceholder::TopLevelPlaceholder(const QString& title, QWidget* parent)
    : ViewBase(parent) {
    setTitle(title);
    auto* layout = new QVBoxLayout(this);
    // The title goes in after tr(), so one translated sentence serves each title.
    auto* notice = new QLabel(tr("%1 is not available in this version yet.").arg(title), this);
    notice->setObjectName(QStringLiteral("placeholderNotice"));
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    layout->addWidget(notice);
}
