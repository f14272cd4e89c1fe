/*
 * Adds the More menu to the inherited search screen when it is activated.
 */
#include "view/search/SearchFormView.h"

SearchFormView::SearchFormView(QWidget* parent)
    : SearchFormConfig(parent) {}

void SearchFormView::activate() {
    generateMoreMenu();
}
