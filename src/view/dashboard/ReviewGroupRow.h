#pragma once

#include <QVariant>
#include <QWidget>

class QCheckBox;
class QLayout;
class QLabel;
class QPushButton;
class Record;

// A row of a dashboard review list of patient groups: a group ("parent", drawn through its
// `detail`) or one of the group's items ("child"). It holds the tick box, the patient and
// owner links and the status; taps on the tick box and the names stop at the row. A subclass
// lays the parts out and fills the rest in `showRow`.
class ReviewGroupRow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    static inline const QString PARENT = QStringLiteral("parent");
    static inline const QString CHILD = QStringLiteral("child");

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    QString currentState() const { return m_state; }

protected:
    // `itemsField` holds a group's items; `patientNameField` the shown record's patient name.
    ReviewGroupRow(const QString& itemsField, const QString& patientNameField, QWidget* parent);

    // After the common parts took a new row: `row` is the row, `item` what it shows.
    virtual void showRow(const Record& row, const Record& item) = 0;
    // What the row shows: a group's `detail`, else the row itself.
    QVariant shown() const;
    // The row's status: a group is pending while one of its items is; an item has its own.
    QVariant status() const;
    // The line of the tick box, the patient, the owner (taking the room left) and the status.
    QLayout* firstLine() const;

    QCheckBox* m_checkStatus;
    QPushButton* m_patient;
    QPushButton* m_client;
    QLabel* m_status;

private:
    QString m_itemsField;
    QString m_patientNameField;
    QVariant m_data;
    QString m_state = PARENT;
};
