#pragma once

#include <QObject>

// The base of the application's wrappers: an event source whose events are its signals.
class WrapperBase : public QObject {
    Q_OBJECT
public:
    explicit WrapperBase(QObject* target = nullptr)
        : QObject(target) {}
};
