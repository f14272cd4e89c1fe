#pragma once

#include <QVariant>
#include <QWidget>

#include <functional>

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
    // The part beside the tick box holding the lines.
    QWidget* detailPart() const { return m_detail; }
    // What a tap on the lines or on the arrow does instead of going on to the row; the
    // arrow shows where the row opens something.
    void onDetailTap(std::function<void()> tap);
    virtual void show(Record record) = 0;

private:
    QVariant m_data;
    QCheckBox* m_checkStatus;
    QWidget* m_detail;
    QVBoxLayout* m_lines;
    QToolButton* m_arrow;
};
