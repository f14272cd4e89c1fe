#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

// The process's resident memory, to show that a reader stays bounded: the peak is set back
// to the current size (Linux), the work runs, and the peak's growth is read.
namespace ProcessMemory {

// Under AddressSanitizer freed blocks wait in its quarantine (256 MB by default) and every block
// has red zones, so the resident size says little about what a reader of big answers keeps.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kShowsWhatIsKept = false;
#else
inline constexpr bool kShowsWhatIsKept = true;
#endif

inline qint64 statusBytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLongLong() *
                   1024;
    return 0;
}

inline qint64 currentBytes() {
    return statusBytes("VmRSS:");
}

inline qint64 peakBytes() {
    return statusBytes("VmHWM:");
}

// Starts a measure: returns the current size, with the peak set back to it.
inline qint64 startMeasure() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    return currentBytes();
}

// How far the peak rose above the size a measure started at.
inline qint64 peakGrowth(qint64 start) {
    return peakBytes() - start;
}

} // namespace ProcessMemory
