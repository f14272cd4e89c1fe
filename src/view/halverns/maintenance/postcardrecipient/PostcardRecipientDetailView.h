#pragma once

#include "view/halverns/SiteListFrame.h"

// "PostCard Recipients Detail": the recipients of one batch with all their reminders, still
// to review (the switch off) or reviewed, marked one by one.
class PostcardRecipientDetailView : public SiteListFrame {
    Q_OBJECT

public:
    explicit PostcardRecipientDetailView(QWidget* parent = nullptr);

    // "<DueDate>: <Description>" per reminder.
    static QList<SiteRowStyle::ListedLine> reminderLines(const Record& recipient);
};
