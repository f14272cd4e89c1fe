/*
 * Shows phone entries as a scrolling column of buttons above a Close button; a tap on an entry
 * calls its number and closes the pop-up. The constructor keeps the entries and builds the rows
 * from them. Each row remembers only its index, which dial() uses to find the entry again, so the
 * list must keep its order while the rows exist.
 */
#include "helper/component/PopupAllPhone.h"
#include "helper/DisplayText.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"

#include <QLayoutItem>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

QPointer<PopupAllPhone> PopupAllPhone::popup;

PopupAllPhone* PopupAllPhone::show(const QVariantList& phones) {
    auto* shown = new PopupAllPhone(phones);
    // A guarded pointer, so it reads null once this pop-up has been destroyed.
    popup = shown;
    shown->open(false);
    return shown;
}

// An entry with Number "555" and Description "Home" reads "555 (Home)"; without a description it
// reads "555".
QString PopupAllPhone::rowText(const QVariant& entry) {
    const Record phone = Record::from(entry);
    using Breaks = DisplayText::Breaks;
    const QString number = DisplayText::of(phone.value(QStringLiteral("Number")), Breaks::Blanks);
    const QString kind =
        DisplayText::of(phone.value(QStringLiteral("Description")), Breaks::Blanks);
    // The kind stands apart from the number, and an empty kind leaves no empty brackets.
    return kind.isEmpty() ? number : number + QStringLiteral(" (") + kind + QLatin1Char(')');
}

PopupAllPhone::PopupAllPhone(const QVariantList& phones)
    : m_dataPhone(phones)
    , m_rows(new QVBoxLayout)
    , m_btnClose(new QPushButton(tr("Close"), this)) {
    setObjectName(QStringLiteral("popupAllPhone"));
    setAttribute(Qt::WA_StyledBackground);
    setDimColor(Qt::transparent);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(m_btnClose, &QPushButton::clicked, this, [this] { close(); });

    auto* rows = new QWidget;
    rows->setObjectName(QStringLiteral("phoneRows"));
    rows->setLayout(m_rows);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("phoneScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(rows);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->addWidget(scroll, 1);
    column->addWidget(m_btnClose);
    buildRows();
}

void PopupAllPhone::buildRows() {
    // takeAt() gives up the layout item but not its widget, so both are deleted. The stretch at
    // the end has no widget, and deleting null does nothing.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < m_dataPhone.size(); ++i) {
        auto* row = new QPushButton(ImageProxy::phon(), rowText(m_dataPhone.at(i)));
        row->setObjectName(QStringLiteral("grpPhone-%1").arg(i));
        row->setProperty("styleName", QStringLiteral("phoneRow"));
        row->setFlat(true);
        row->setIconSize(ImageProxy::phon().deviceIndependentSize().toSize());
        // The index is captured by value, since the loop variable is gone by the time of a tap.
        connect(row, &QPushButton::clicked, this, [this, i] { dial(i); });
        m_rows->addWidget(row);
    }
    // Takes up the spare height, so a few rows stay together at the top instead of spreading out.
    m_rows->addStretch(1);
}

void PopupAllPhone::dial(int index) {
    // The number comes from the entry itself, not from the row's text, which may also carry the
    // description. value() gives an invalid variant for an index out of range, where at() would
    // assert.
    RecordLinks::callPhone(
        Record::from(m_dataPhone.value(index)).value(QStringLiteral("Number")).toString());
    close();
}

void PopupAllPhone::place(const QRect& area) {
    // Most of the window's width, as high as its rows need up to most of its height.
    const int width = qMin(area.width() - 32, qMax(280, area.width() * 4 / 5));
    // In an area 800 high the limit is 600; a size hint of 300 gives 324. Rows that do not fit are
    // reached by scrolling.
    const int height = qMin(area.height() * 3 / 4, sizeHint().height() + 24);
    setGeometry(
        QRect(area.center().x() - width / 2, area.center().y() - height / 2, width, height));
}
