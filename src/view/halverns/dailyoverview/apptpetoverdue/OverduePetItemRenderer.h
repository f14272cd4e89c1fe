#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
class QPushButton;

// One overdue service of an owner's other pet: the pet's name (its record link), the service
// and when it was due, as the server sent them.
class OverduePetItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit OverduePetItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

private:
    QVariant m_data;
    QPushButton* m_lblName;
    QLabel* m_lblDescription;
    QLabel* m_lblDueDate;
};
