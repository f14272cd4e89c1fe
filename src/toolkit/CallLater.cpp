/*
 * Defers a function with a zero-delay timer tied to `context`.
 */
#include "toolkit/CallLater.h"

#include <QTimer>

namespace toolkit {

void CallLater::call(QObject* context, std::function<void()> function) {
    QTimer::singleShot(0, context, std::move(function));
}

} // namespace toolkit
