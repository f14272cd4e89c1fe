#pragma once

#include "view/halverns/SiteListFrame.h"

// "Client With Halverns": the hospital's clients with a web-site account, searched by text.
// A row's name opens the client record, its phone calls, its arrow opens the access detail
// of that row.
class ClientAccess : public SiteListFrame {
    Q_OBJECT

public:
    explicit ClientAccess(QWidget* parent = nullptr);

    // The row's phone: area code, "-" and number; the number alone; empty without one.
    static QString phoneOf(const Record& row);
};
