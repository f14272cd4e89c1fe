#pragma once

#include "view/more/MenuRowRenderer.h"

// A row of a record's menu: the menu row with the row's `label` and the blue arrow.
class RecordMenuRenderer : public MenuRowRenderer {
    Q_OBJECT

public:
    explicit RecordMenuRenderer(QWidget* parent = nullptr);
};
