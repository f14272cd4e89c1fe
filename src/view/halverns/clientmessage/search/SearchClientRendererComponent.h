#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
class QPushButton;

// A client found by the search: the name (and e-mail address) and the select button, which
// bubbles "itemClickSelected" with the row.
class SearchClientRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChange)

public:
    static inline const QString ITEM_CLICK_SELECTED = QStringLiteral("itemClickSelected");

    explicit SearchClientRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

signals:
    void dataChange();

private:
    QVariant m_data;
    QLabel* m_lblClient;
    QPushButton* m_btnSelect;
};
