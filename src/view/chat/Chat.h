#pragma once

#include "helper/viewerbase/ViewBase.h"

// The chat entry of the menu: a titled screen without content of its own.
class Chat : public ViewBase {
    Q_OBJECT

public:
    explicit Chat(QWidget* parent = nullptr);

protected:
    void activate() override;
};
