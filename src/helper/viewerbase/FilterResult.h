#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// What a filter screen (FilterScreen) hands back when it pops. A caller applies it only when
// the value handed back is one (isFilter()), and reloads only for a confirmed one where its
// screen says so:
//
//   const FilterResult result = FilterResult::from(returnedObject());
//   if (result.isConfirmed()) {
//       m_doctors = result.list(QStringLiteral("doctors"));
//       m_paging->reload();
//   }
struct FilterResult {
    static inline const QString FILTER = QStringLiteral("filter");
    static inline const QString NO_REFRESH = QStringLiteral("noRefresh");

    // FILTER after the confirm button, NO_REFRESH after cancel or the back key.
    QString reqRefresh;
    // The kind shown last ("doctor", "room").
    QString filterType;
    // Each list by its key ("doctors", "rooms"): the edited copy of the kind shown after a
    // confirm, the caller's own lists otherwise.
    QVariantMap lists;

    bool isConfirmed() const { return reqRefresh == FILTER; }
    QVariantList list(const QString& key) const { return lists.value(key).toList(); }

    // The result in a handed-back value; an empty one (isFilter() false) for any other value.
    static FilterResult from(const QVariant& handedBack);
    bool isFilter() const { return !reqRefresh.isEmpty(); }
};

Q_DECLARE_METATYPE(FilterResult)
