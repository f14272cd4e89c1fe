#pragma once

#include <QVariant>
#include <QWidget>

class QCheckBox;
class QLabel;
class QToolButton;
class QVBoxLayout;
class Record;

// A row of a patient's review list: the tick box `checkStatus`, the record's text lines and a
// disclosure arrow. A tick stays on the tick box (the row and the list do not see it), is
// stored in the record's `selected` and bubbles "selectionChange".
class TickedRecordRow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit TickedRecordRow(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

protected:
    // A plain-text line of the detail part.
    QLabel* addLine(const QString& name);
    // The part beside the tick box: its lines, and what a tap there does.
    QWidget* detailPart() const { return m_detail; }
    virtual void show(Record record) = 0;

private:
    QVariant m_data;
    QCheckBox* m_checkStatus;
    QWidget* m_detail;
    QVBoxLayout* m_lines;
    QToolButton* m_arrow;
};
