#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;

// A lab result found by a search: the test and when it was ordered; a tap asks for its
// detail ("gotoDetailLabwork" with the row).
class SearchResultByLabItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    static inline const QString GOTO_DETAIL = QStringLiteral("gotoDetailLabwork");

    explicit SearchResultByLabItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

private:
    void raiseDetail();

    QVariant m_data;
    QLabel* m_lblName;
    QLabel* m_lblOrdered;
};
