#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;

// One associated article: whom it is associated to, the date and the article's name.
class ClientEducationRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit ClientEducationRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    static QString associatedText(const QVariant& row);

private:
    QVariant m_data;
    QLabel* m_lblAssociated;
    QLabel* m_lblDate;
    QLabel* m_lblName;
};
