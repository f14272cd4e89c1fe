/*
 * Shows a notice as a child label of a window, placed once when it is made and deleted by a timer.
 * A shared QPointer remembers the latest one; it clears itself when that label is deleted, so
 * neither the timer nor a closing window has to reset it.
 */
#include "toolkit/Toast.h"

#include "toolkit/ApplicationFrame.h"

#include <QTimer>

namespace toolkit {

namespace {
QPointer<Toast>& shown() {
    static QPointer<Toast> toast;
    return toast;
}
} // namespace

Toast* Toast::show(const QString& text, QWidget* window) {
    if (!window)
        window = ApplicationFrame::current();
    if (!window)
        return nullptr;
    // The old notice is deleted only once control is back in the event loop; until then both
    // exist.
    if (shown())
        shown()->deleteLater();
    auto* toast = new Toast(text, window);
    shown() = toast;
    return toast;
}

Toast* Toast::current() {
    return shown();
}

Toast::Toast(const QString& text, QWidget* window)
    : QLabel(window) {
    setObjectName(QStringLiteral("toast"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setText(text);
    place();
    // Named in full because the static show() of this class hides the inherited one.
    QLabel::show();
    raise();
    // The timer is bound to this object, so a notice deleted earlier is not touched by it.
    QTimer::singleShot(ShownMs, this, &QObject::deleteLater);
}

void Toast::place() {
    const QWidget* window = parentWidget();
    const int margin = 16;
    const int width = window->width() - 2 * margin;
    setFixedWidth(width);
    adjustSize();
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    setFixedHeight(height + 16);
    // In a window of 360 x 640, a text 20 high gives a label 328 wide and 36 high at x 16 and y
    // 640 - 36 - 72 = 532.
    move(margin, window->height() - this->height() - 72);
}

} // namespace toolkit
