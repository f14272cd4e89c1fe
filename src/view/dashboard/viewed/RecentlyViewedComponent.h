#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
class QPushButton;

namespace toolkit {
class AsyncImage;
}

// The recently viewed row: the patient's picture and name, when it was viewed, the client's
// picture and name and the client's phone. The patient and client names open their records.
class RecentlyViewedComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit RecentlyViewedComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    // Writes the record's `DateAdded` into its `date`, which the row shows.
    void setData(const QVariant& data);

private:
    QVariant m_data;
    toolkit::AsyncImage* m_img;
    toolkit::AsyncImage* m_imgC;
    QPushButton* m_patient;
    QLabel* m_date;
    QPushButton* m_client;
    QPushButton* m_lblTelp;
};
