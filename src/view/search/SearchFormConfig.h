#pragma once

#include "helper/viewerbase/ViewBase.h"

class SearchForm;

// "Search" from a view menu: the search form on the navigator of the screen whose menu was
// used, left by its back button. Every use of a menu makes a new one. Kept alive under the
// results, so the keyword and the choices stay as they were left.
class SearchFormConfig : public ViewBase {
    Q_OBJECT

public:
    explicit SearchFormConfig(QWidget* parent = nullptr);

    SearchForm* form() const { return m_form; }

protected:
    void creationComplete() override;

private:
    SearchForm* m_form;
};
