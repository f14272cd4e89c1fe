#pragma once

#include "helper/component/GenericItemRenderer.h"

// The list row host of search results, in the result screen and the patient picker.
class SearchResultHost : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit SearchResultHost(QWidget* parent = nullptr);
};
