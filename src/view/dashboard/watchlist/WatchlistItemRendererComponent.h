#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
class QPushButton;

namespace toolkit {
class AsyncImage;
}

// The watchlist row: the watched patient's picture, name and statuses above a dotted divider,
// the owner's picture, name and phone below it. The patient and owner names open their records.
class WatchlistItemRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant watchlistData READ watchlistData WRITE setWatchlistData)

public:
    explicit WatchlistItemRendererComponent(QWidget* parent = nullptr);

    QVariant watchlistData() const { return m_data; }
    void setWatchlistData(const QVariant& data);
    // `OwnerArea`-`OwnerPhone`, the number alone without an area code, empty without one.
    QString phoneText() const { return m_phone; }

private:
    QVariant m_data;
    QString m_phone;
    toolkit::AsyncImage* m_img;
    toolkit::AsyncImage* m_imgC;
    QPushButton* m_patient;
    QLabel* m_statuses;
    QLabel* m_ownerCaption;
    QPushButton* m_owner;
    QPushButton* m_lblTelp;
};
