#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;

// One search result: category, publication date and title, as served.
class ArticleRendererComp : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit ArticleRendererComp(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

private:
    QVariant m_data;
    QLabel* m_lblSource;
    QLabel* m_lblDate;
    QLabel* m_lblTitle;
};
