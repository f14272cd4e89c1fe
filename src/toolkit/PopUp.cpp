/*
 * Runs a pop-up's life from opening to deferred deletion, leaving parenting, stacking and the
 * dimming layer to PopUpManager. open() registers the panel before it signals; close() builds the
 * result event and unregisters the panel, then gives the same event object first to the handler
 * and then to the signal's listeners.
 */
#include "toolkit/PopUp.h"

#include "toolkit/PopUpManager.h"

namespace toolkit {

PopUp::PopUp(QWidget* parent)
    : QFrame(parent) {
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
}

PopUp::~PopUp() {
    // Covers a pop-up destroyed without close(), whose backdrop would otherwise stay over the
    // host.
    PopUpManager::forget(this);
}

void PopUp::open(bool modal, QWidget* host) {
    if (m_open)
        return;
    m_modal = modal;
    m_open = true;
    PopUpManager::add(this, host, modal);
    emit opened();
}

void PopUp::close(const QVariant& data, bool commit) {
    if (!m_open || m_closing)
        return;
    // Stays set for good, so a nested close() made while this one runs returns at once.
    m_closing = true;
    std::unique_ptr<PopUpCloseEvent> event = makeCloseEvent();
    event->data = data;
    event->commit = commit;
    PopUpManager::remove(this);
    m_open = false;
    if (m_closeHandler)
        m_closeHandler(*event);
    emit closed(*event);
    deleteLater();
}

void PopUp::place(const QRect& area) {
    const int margin = 12;
    QSize size = sizeHint().expandedTo(minimumSizeHint());
    // Keeps the margin on all sides: an area of 400x300 allows at most 376x276.
    size = size.boundedTo(area.size() - QSize(2 * margin, 2 * margin));
    if (hasHeightForWidth())
        size.setHeight(qMin(heightForWidth(size.width()), area.height() - 2 * margin));
    setGeometry(
        QRect(QPoint(0, 0), size).translated(area.center() - QRect(QPoint(0, 0), size).center()));
}

void PopUp::backKey() {
    close();
}

std::unique_ptr<PopUpCloseEvent> PopUp::makeCloseEvent() const {
    return std::make_unique<PopUpCloseEvent>();
}

} // namespace toolkit
