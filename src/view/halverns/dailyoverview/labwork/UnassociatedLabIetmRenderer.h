#pragma once

#include <QVariant>
#include <QWidget>

class QCheckBox;
class QLabel;
class QToolButton;

// One row of the unassociated lab lists: a group of tests (it has `Test`) with one summary
// line, or a test with its details; the tick and the arrow ("selectedDetail" with the row).
class UnassociatedLabIetmRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit UnassociatedLabIetmRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

private:
    QVariant m_data;
    QCheckBox* m_chkSelected;
    QLabel* m_lblTitle;
    QLabel* m_lblDetail;
    QLabel* m_lblStatus;
    QToolButton* m_btnArrow;
};
