#pragma once

#include "view/components/GenericItemRenderer.h"

#include <QList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class Record;

// What a row of a web-site maintenance list shows: an optional tick, text lines taken from
// the row (some of them opening the client record or calling the phone), lines built anew
// from each row (date ranges, reminders) and an optional arrow that bubbles the row.
struct SiteRowStyle {
    enum class LineKind { Text, OwnerLink, Phone };
    struct Line {
        QString objectName;
        std::function<QString(const Record& row)> text;
        LineKind kind = LineKind::Text;
    };
    // A line built from the row; `flagged` lines are drawn in the alert style.
    struct ListedLine {
        QString text;
        bool flagged = false;
    };

    // The tick's field; no tick when empty.
    QString tickField;
    QList<Line> lines;
    std::function<QList<ListedLine>(const Record& row)> listedLines;
    // The event the arrow bubbles with the row's own record; no arrow when empty.
    QString arrowEvent;

    // A line showing one field as the server sent it.
    static Line field(const QString& name, LineKind kind = LineKind::Text);
    // "<caption>: <field>".
    static Line captioned(const QString& caption, const QString& name);
};

// One row of a maintenance list. The tick writes the row's tick field and bubbles
// "selectionChange"; an owner line bubbles "ownerClick" with the row's `Id`; the phone line
// opens "tel:" through the one link opener.
class SiteRecordRow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChange)

public:
    explicit SiteRecordRow(SiteRowStyle style, QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

signals:
    void dataChange();

private:
    SiteRowStyle m_style;
    QVariant m_data;
    QCheckBox* m_tick = nullptr;
    QList<QWidget*> m_lines;
    QVBoxLayout* m_listed;
    QList<QLabel*> m_listedLabels;
};

class SiteRecordRowHost : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit SiteRecordRowHost(const SiteRowStyle& style, QWidget* parent = nullptr);
};
