#pragma once

#include "view/components/GenericItemRenderer.h"

#include <QUrl>

// One review site: its logo (from `url`, none when the logo file does not list it), a link
// to the site's home page and one to the help page on claiming the hospital's listing there.
class ClaimYourBusinessRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit ClaimYourBusinessRenderer(QWidget* parent = nullptr);

    // The home page as it opens: http(s) as it stands, "www.…" after "http://"; none else.
    static QString homePageAddress(const QVariant& row);
    // REPUTATION_HELP_URL + "/orvx/Reputation_Management/" + CodeName + ".html", the code as
    // one path segment.
    static QString helpAddress(const QVariant& row);
};
