#pragma once

#include "view/search/SearchFormConfig.h"

// "Search" as a top-level screen: the same form, with the More button in place of Back.
class SearchFormView : public SearchFormConfig {
    Q_OBJECT

public:
    explicit SearchFormView(QWidget* parent = nullptr);

protected:
    void activate() override;
};
