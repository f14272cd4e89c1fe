#pragma once

#include <QObject>

#include <functional>

namespace toolkit {

// Runs a function on the next turn of the event loop, unless `context` is gone by then.
class CallLater {
public:
    static void call(QObject* context, std::function<void()> function);
};

} // namespace toolkit
