#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the client-mail folder lists.
class KindpostFolderRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit KindpostFolderRenderer(QWidget* parent = nullptr);
};
