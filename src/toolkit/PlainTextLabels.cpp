#include "toolkit/PlainTextLabels.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace toolkit {

void PlainTextLabels::install(QCoreApplication* application) {
    if (!application ||
        application->findChild<PlainTextLabels*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new PlainTextLabels(application));
}

bool PlainTextLabels::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish) {
        if (auto* label = qobject_cast<QLabel*>(watched);
            label && label->textFormat() == Qt::AutoText)
            label->setTextFormat(Qt::PlainText);
    }
    return false;
}

} // namespace toolkit
