#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the article search list.
class ArticleRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit ArticleRenderer(QWidget* parent = nullptr);
};
