#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;

// A client found by a search: name (with a marker while inactive), phone and cell; the name
// opens the client record, the numbers call.
class SarchResultByClientItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit SarchResultByClientItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    QString currentState() const { return m_state; }
    QString phoneText() const { return m_phone; }

private:
    QVariant m_data;
    QString m_state = QStringLiteral("default");
    QString m_phone;
    QString m_cell;
    QLabel* m_lblName;
    QLabel* m_lblInactive;
    QLabel* m_lblPhone;
    QLabel* m_lblCell;
};
