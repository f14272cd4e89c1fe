#pragma once

#include "toolkit/View.h"
#include "toolkit/ViewRegistry.h"

#include <QList>
#include <QString>
#include <QVariant>

// Stand-ins for the screens a screen under test opens by name: each records its name and the
// data it was opened with.
struct OpenedScreen {
    QString name;
    QVariant data;
};

inline QList<OpenedScreen>& openedScreens() {
    static QList<OpenedScreen> opened;
    return opened;
}

class ScreenStandIn : public toolkit::View {
public:
    explicit ScreenStandIn(QString name)
        : m_name(std::move(name)) {}

    // Registers a stand-in under the name, in place of the real screen.
    static void registerAs(const QString& name) {
        toolkit::ViewRegistry::add(name, [name] { return new ScreenStandIn(name); });
    }

protected:
    void creationComplete() override { openedScreens().append({m_name, data()}); }

private:
    QString m_name;
};
