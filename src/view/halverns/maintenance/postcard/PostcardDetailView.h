#pragma once

#include "view/halverns/SiteListFrame.h"

class QLabel;

// "PostCard Detail": one entry's date ranges and its recipients, each with eight reminder
// lines ("-" where the recipient has fewer reminders).
class PostcardDetailView : public SiteListFrame {
    Q_OBJECT

public:
    static constexpr int REMINDER_LINES = 8;

    explicit PostcardDetailView(QWidget* parent = nullptr);

    static QList<SiteRowStyle::ListedLine> reminderLines(const Record& recipient);

protected:
    void creationComplete() override;

private:
    QLabel* m_header;
};
