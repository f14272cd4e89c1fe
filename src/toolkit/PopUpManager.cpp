/*
 * Keeps one list of open pop-ups for the whole program, oldest first, and the lookups rely on that
 * order. add() parents a pop-up to its host, puts a backdrop beneath it and appends the entry;
 * remove() takes the entry out on an ordinary close, forget() on destruction. A watcher on the
 * host walks the same list when the host is resized. Entries hold guarded pointers, so a widget
 * destroyed elsewhere reads as null instead of dangling.
 */
#include "toolkit/PopUpManager.h"

#include "toolkit/PopUp.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace toolkit {

namespace {

// The dimming layer under one pop-up. A modal layer takes the taps around its pop-up; a
// non-modal one lets them through to the screen below.
class Backdrop : public QWidget {
public:
    Backdrop(QWidget* host, PopUp* popUp, bool modal)
        : QWidget(host)
        , popUp(popUp) {
        setObjectName(QStringLiteral("popUpBackdrop"));
        // A widget with this attribute gets no mouse events, so the handlers below run for modal
        // layers only.
        setAttribute(Qt::WA_TransparentForMouseEvents, !modal);
        setGeometry(host->rect());
    }

    QPointer<PopUp> popUp;

protected:
    void paintEvent(QPaintEvent*) override {
        if (popUp)
            QPainter(this).fillRect(rect(), popUp->dimColor());
    }
    // An ignored press would pass on to the host, the backdrop's parent.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        // close() hides this backdrop and only schedules its deletion, so the object outlives this
        // handler.
        if (popUp && popUp->closesOnOutsideTap())
            popUp->close();
    }
};

// Re-places the pop-ups of a host when it is resized.
class HostWatcher : public QObject {
    Q_OBJECT
public:
    explicit HostWatcher(QWidget* host)
        : QObject(host) {
        host->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The host is null for a pop-up shown as a window of its own, and also once the host has been
// destroyed.
struct OpenPopUp {
    QPointer<PopUp> popUp;
    QPointer<Backdrop> backdrop;
    QPointer<QWidget> host;
};

QList<OpenPopUp>& openList() {
    static QList<OpenPopUp> list;
    return list;
}

QPointer<QWidget>& defaultHostRef() {
    static QPointer<QWidget> host;
    return host;
}

QWidget* resolve(QWidget* host) {
    return host ? host : defaultHostRef().data();
}

bool HostWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        // The filter is installed on host widgets only, so the cast holds.
        auto* host = static_cast<QWidget*>(watched);
        for (const OpenPopUp& open : std::as_const(openList())) {
            if (open.host != host)
                continue;
            if (open.backdrop)
                open.backdrop->setGeometry(host->rect());
            if (open.popUp)
                open.popUp->place(host->rect());
        }
    }
    return false;
}

} // namespace

void PopUpManager::setDefaultHost(QWidget* host) {
    defaultHostRef() = host;
}

QWidget* PopUpManager::defaultHost() {
    return defaultHostRef();
}

QList<PopUp*> PopUpManager::openPopUps(QWidget* host) {
    // With neither a host nor a default, the search matches entries whose host is null.
    host = resolve(host);
    QList<PopUp*> result;
    for (const OpenPopUp& open : std::as_const(openList())) {
        if (open.popUp && open.host == host)
            result.append(open.popUp);
    }
    return result;
}

PopUp* PopUpManager::topPopUp(QWidget* host) {
    const QList<PopUp*> list = openPopUps(host);
    return list.isEmpty() ? nullptr : list.last();
}

PopUp* PopUpManager::newestPopUp() {
    // Walks back from the end and skips entries whose pop-up is already gone.
    for (auto it = openList().crbegin(); it != openList().crend(); ++it)
        if (it->popUp)
            return it->popUp;
    return nullptr;
}

void PopUpManager::add(PopUp* popUp, QWidget* host, bool modal) {
    host = resolve(host);
    OpenPopUp open{popUp, nullptr, host};
    if (host) {
        // One watcher serves a host however many pop-ups open over it, and the host owns it.
        if (!host->findChild<HostWatcher*>(QString(), Qt::FindDirectChildrenOnly))
            new HostWatcher(host);
        open.backdrop = new Backdrop(host, popUp, modal);
        open.backdrop->show();
        // Raised before the pop-up is, so the layer covers the screen and earlier pop-ups but
        // stays under the new one.
        open.backdrop->raise();
        // Changing the parent hides a widget, so show() has to come after this.
        popUp->setParent(host);
        popUp->place(host->rect());
        popUp->show();
        popUp->raise();
    } else {
        // No window to cover: the pop-up becomes a small window of its own.
        popUp->setParent(nullptr);
        popUp->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        popUp->adjustSize();
        popUp->show();
    }
    openList().append(open);
}

void PopUpManager::remove(PopUp* popUp) {
    auto& list = openList();
    // Goes backwards so that removeAt() does not shift entries still to be visited.
    for (int i = int(list.size()) - 1; i >= 0; --i) {
        if (list[i].popUp != popUp)
            continue;
        if (list[i].backdrop) {
            // Hidden at once, because deleteLater() waits for the event loop.
            list[i].backdrop->hide();
            list[i].backdrop->deleteLater();
        }
        list.removeAt(i);
    }
    popUp->hide();
}

void PopUpManager::forget(PopUp* popUp) {
    auto& list = openList();
    for (int i = int(list.size()) - 1; i >= 0; --i) {
        // After an ordinary close the entry is already gone; this also clears entries whose pop-up
        // has vanished, along with their backdrops.
        if (list[i].popUp == popUp || !list[i].popUp) {
            if (list[i].backdrop)
                list[i].backdrop->deleteLater();
            list.removeAt(i);
        }
    }
}

} // namespace toolkit

#include "PopUpManager.moc"
