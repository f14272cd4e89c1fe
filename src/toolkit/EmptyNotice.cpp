#include "toolkit/EmptyNotice.h"

#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"

#include <QEvent>

namespace toolkit {

EmptyNotice* EmptyNotice::attach(ListView* list, const QString& text) {
    return list ? new EmptyNotice(list, text) : nullptr;
}

EmptyNotice::EmptyNotice(ListView* list, const QString& text)
    : QLabel(text, list)
    , m_list(list)
    , m_viewport(list->viewport()) {
    setObjectName(QStringLiteral("noData"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setAttribute(Qt::WA_TransparentForMouseEvents); // a pull or a tap still reaches the list
    // The viewport takes its new size after the list's own resize: follow the viewport.
    list->viewport()->installEventFilter(this);
    connect(list, &ListView::dataProviderChanged, this, &EmptyNotice::follow);
    follow();
}

void EmptyNotice::setActive(bool active) {
    m_active = active;
    refresh();
}

void EmptyNotice::follow() {
    disconnect(m_rows);
    ArrayCollection* provider = m_list ? m_list->dataProvider() : nullptr;
    if (provider)
        m_rows =
            connect(provider, &ArrayCollection::collectionChanged, this, [this] { refresh(); });
    refresh();
}

void EmptyNotice::refresh() {
    if (!m_list)
        return;
    const ArrayCollection* provider = m_list->dataProvider();
    setGeometry(m_list->viewport()->geometry());
    setVisible(m_active && (!provider || provider->length() == 0));
    raise();
}

bool EmptyNotice::eventFilter(QObject* watched, QEvent* event) {
    // The list is looked at only on a resize or move of its viewport, never while it goes.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) &&
        watched == m_viewport && m_list)
        refresh();
    return QLabel::eventFilter(watched, event);
}

} // namespace toolkit
