#pragma once

#include "view/halverns/SiteListFrame.h"

// "Postcard Recipients": the batches of postcard recipients still to review (the switch on)
// or reviewed; whole batches are marked, and a batch's arrow opens its recipients. The list
// is built anew when it shows again.
class PostcardRevipientView : public SiteListFrame {
    Q_OBJECT

public:
    explicit PostcardRevipientView(QWidget* parent = nullptr);
};
