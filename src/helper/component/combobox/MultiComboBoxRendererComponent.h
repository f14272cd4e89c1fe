#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;

// The content of one row of the multi-select picker: a check picture (`imgCheck`) and the
// item's label. A tap on the picture flips the item's own `selected` mark (a missing mark
// becomes true), goes no further, and raises the bubbling event "ItemChecked" with the new
// mark. A tap elsewhere on the row is left to the list.
class MultiComboBoxRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField)
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChange)

public:
    static inline const QString ItemChecked = QStringLiteral("ItemChecked");

    explicit MultiComboBoxRendererComponent(QWidget* parent = nullptr);

    QString labelField() const { return m_labelField; }
    void setLabelField(const QString& field);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

    QLabel* imgCheck() const { return m_imgCheck; }
    QLabel* label() const { return m_label; }
    bool showsChecked() const { return m_showsChecked; }

signals:
    void dataChange();

private:
    void showMark(bool checked);
    void toggle();

    QVariant m_data;
    QString m_labelField = QStringLiteral("Name");
    QLabel* m_imgCheck;
    QLabel* m_label;
    bool m_showsChecked = false;
};
