/*
 * Draws one personal event as a list row of two text lines and an arrow. The renderer is only a
 * host: it installs an EventRow, which turns the row data into text through the renderer's static
 * firstLine and secondLine. These depend on nothing but the record, so other screens can use the
 * same wording.
 */
#include "view/task/PersonalEventItemRenderer.h"

#include "helper/DateUtils.h"
#include "helper/ScheduleFilterHelper.h"
#include "helper/SkinPictures.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The class is local to this source file, so its row data is exposed as a Qt property that code
// elsewhere can reach by name. Q_OBJECT in a source file also needs the moc include at the end.
class EventRow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    EventRow()
        : m_lblTimes(new QLabel(this))
        , m_lblType(new QLabel(this))
        , m_imgArrow(new QLabel(this)) {
        m_lblTimes->setObjectName(QStringLiteral("lblTimes"));
        m_lblType->setObjectName(QStringLiteral("lblType"));
        m_imgArrow->setObjectName(QStringLiteral("imgArrow"));
        for (QLabel* label : {m_lblTimes, m_lblType}) {
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
        }
        m_imgArrow->setPixmap(ImageProxy::arrowBlue());
        auto* column = new QVBoxLayout;
        column->addWidget(m_lblTimes);
        column->addWidget(m_lblType);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        // The stretch gives the spare width to the text and keeps the arrow at the right edge.
        row->addLayout(column, 1);
        row->addWidget(m_imgArrow);
    }

    QVariant data() const { return m_data; }
    // Both labels are rewritten on each call, so a row widget given another event keeps nothing
    // from the one before.
    void setData(const QVariant& data) {
        m_data = data;
        m_lblTimes->setText(PersonalEventItemRenderer::firstLine(data));
        m_lblType->setText(PersonalEventItemRenderer::secondLine(data));
    }

private:
    QVariant m_data;
    QLabel* m_lblTimes;
    QLabel* m_lblType;
    QLabel* m_imgArrow;
};

QString timeOf(const QVariant& text) {
    return ScheduleFilterHelper::getTimeString(DateUtils::toDate(text));
}
} // namespace

PersonalEventItemRenderer::PersonalEventItemRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new EventRow);
}

// The three values go into a single arg call, which replaces the markers in one pass. A note that
// contains "%1" is therefore shown as typed and not filled with a time.
QString PersonalEventItemRenderer::firstLine(const QVariant& event) {
    const Record row = Record::from(event);
    return QStringLiteral("%1 - %2 - %3")
        .arg(timeOf(row.value(QStringLiteral("StartDate"))),
             timeOf(row.value(QStringLiteral("EndDate"))),
             row.value(QStringLiteral("Note")).toString());
}

// Only the exact type "Personal" gives "Personal"; a missing type or another one reads "Public".
QString PersonalEventItemRenderer::secondLine(const QVariant& event) {
    return Record::from(event).value(QStringLiteral("EventType")).toString() ==
                   QLatin1String("Personal")
               ? QStringLiteral("Personal")
               : QStringLiteral("Public");
}

#include "PersonalEventItemRenderer.moc"
