#include "platform/config/SystemTimeZone.h"

#include <QFileInfo>
#include <QtGlobal>
#include <ctime>

void SystemTimeZone::readOnce() {
#if defined(__GLIBC__)
    static const char* const kZoneFile = "/etc/localtime";
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QString::fromLatin1(kZoneFile)))
        return;
    // The C library's own spelling of its default zone; Qt reads it as the system zone too.
    qputenv("TZ", QByteArray(":") + kZoneFile);
    tzset();
#endif
}
