#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <ctime>

// Asked for by TELUMA_REPORT_FIRST_PAINT (the start-up bench): once a widget of the given class
// has painted and the event loop is back, the program prints the CPU time it has used since it
// was spawned, "first-paint-cpu-ms <ms>", and quits.
class FirstPaintReport : public QObject {
public:
    static void installIfAsked(const char* className) {
        if (qEnvironmentVariableIsEmpty("TELUMA_REPORT_FIRST_PAINT"))
            return;
        QCoreApplication::instance()->installEventFilter(
            new FirstPaintReport(className, QCoreApplication::instance()));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_painted && event->type() == QEvent::Paint && watched->inherits(m_className)) {
            m_painted = true;
            QTimer::singleShot(0, this, [] {
                timespec used{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
                std::printf("first-paint-cpu-ms %.3f\n",
                            double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    FirstPaintReport(const char* className, QObject* parent)
        : QObject(parent)
        , m_className(className) {}
    const char* m_className;
    bool m_painted = false;
};
