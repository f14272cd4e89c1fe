#pragma once

#include "toolkit/UrlOpener.h"

#include <QList>
#include <QStringList>
#include <QUrl>

// Catches the addresses the app hands to the system (tel:, mailto:, web) while it lives.
class OpenedLinks {
public:
    OpenedLinks() {
        toolkit::UrlOpener::setOpener([this](const QUrl& url) {
            urls << url;
            return true;
        });
    }
    ~OpenedLinks() { toolkit::UrlOpener::setOpener({}); }
    OpenedLinks(const OpenedLinks&) = delete;
    OpenedLinks& operator=(const OpenedLinks&) = delete;

    QStringList addresses() const {
        QStringList texts;
        for (const QUrl& url : urls)
            texts << url.toString();
        return texts;
    }

    QList<QUrl> urls;
};
