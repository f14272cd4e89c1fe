#pragma once

#include "view/halverns/SiteListFrame.h"

// "Postcard Data": the postcard entries awaiting approval (the switch on) or approved, each
// with its date ranges, overdue ones flagged. Approving or taking the approval back reloads
// page 1 and asks the counters again, so the menu's badge follows. The list is built anew
// when it shows again.
class PostCardClientView : public SiteListFrame {
    Q_OBJECT

public:
    explicit PostCardClientView(QWidget* parent = nullptr);

    // "Postcard from <first start> to <last end>": the entry's name in the list.
    static QString entryName(const Record& entry);
    // "Date range <n>: <start> - <end>" per range of the entry, overdue ones flagged.
    static QList<SiteRowStyle::ListedLine> dateLines(const Record& entry);
};
