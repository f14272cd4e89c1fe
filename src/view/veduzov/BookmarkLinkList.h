#pragma once

#include <QVariant>
#include <QWidget>

class QVBoxLayout;

// The client and patient records a bookmark is linked to, a row each under a caption; hidden
// until it has rows. A row's name taps bubble up as the record links' events.
class BookmarkLinkList : public QWidget {
    Q_OBJECT
public:
    explicit BookmarkLinkList(QWidget* parent = nullptr);

    // Shows these link records in place of the rows shown.
    void setRows(const QVariantList& rows);

private:
    QVBoxLayout* m_rows;
};
