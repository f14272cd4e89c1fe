#pragma once

#include "../notes/NotesTestApp.h"
#include "view/search/DoCommonSearchFilter.h"

// Search rows as the flattening makes them: the row's fields and the handler it came from.
namespace searchrows {

inline const QString CLIENT = DoCommonSearchFilter::CLIENT_HANDLER;
inline const QString PET = DoCommonSearchFilter::PET_HANDLER;
inline const QString LAB = DoCommonSearchFilter::LAB_HANDLER;

inline QVariant row(const QString& from, const QVariantMap& fields) {
    QVariantMap all = fields;
    all.insert("resultFrom", from);
    return notestest::record(all);
}

} // namespace searchrows
