#pragma once
#include <QObject>
class StandinServer : public QObject {
    Q_OBJECT
};
