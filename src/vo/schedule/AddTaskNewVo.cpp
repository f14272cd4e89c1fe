/*
 * Cuts whatever is assigned as a task's users down to the entries that read as numbers. Kept
 * entries are not converted, so a text "7" stays a text.
 */
#include "vo/schedule/AddTaskNewVo.h"

#include <QSequentialIterable>

namespace {
bool readsAsNumber(const QVariant& entry) {
    switch (entry.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return !qIsNaN(entry.toDouble());
    case QMetaType::QString: {
        const QString text = entry.toString().trimmed();
        if (text.isEmpty())
            return true; // an empty text reads as 0
        bool ok = false;
        text.toDouble(&ok);
        return ok;
    }
    default:
        return false;
    }
}
} // namespace

void AddTaskNewVo::setAssignedUser(const QVariant& users) {
    QVariantList kept;
    // A text is ruled out by its type, so it is not walked as a sequence. A value that is no list
    // leaves kept empty, which clears the users stored before.
    if (users.isValid() && !users.isNull() && users.canConvert<QSequentialIterable>() &&
        users.typeId() != QMetaType::QString) {
        const QSequentialIterable entries = users.value<QSequentialIterable>();
        for (const QVariant& entry : entries)
            if (readsAsNumber(entry))
                kept.append(entry);
    }
    m_assignedUser = kept;
}
