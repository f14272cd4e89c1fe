/*
 * Switches a polished label from automatic to plain text; a label with an explicit format fails
 * the test and stays.
 */
#include "toolkit/PlainTextLabels.h"

#include <QLabel>

namespace toolkit {

void PlainTextLabels::polish(QObject* watched) {
    if (auto* label = qobject_cast<QLabel*>(watched); label && label->textFormat() == Qt::AutoText)
        label->setTextFormat(Qt::PlainText);
}

} // namespace toolkit
