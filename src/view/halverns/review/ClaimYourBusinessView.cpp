/*
 * Sets up the inherited site list with the logo file as its load, the picture as the addition to
 * each row and a factory for the row renderers.
 */
#include "view/halverns/review/ClaimYourBusinessView.h"

#include "view/halverns/review/ClaimYourBusinessRenderer.h"
#include "view/halverns/review/ReviewSourceLoad.h"
#include "view/halverns/review/ReviewSources.h"

ClaimYourBusinessView::ClaimYourBusinessView(QWidget* parent)
    : ReviewSourceList(
          ReviewSourceLoad::LogoFile, ReviewSources::Picture,
          [] { return new ClaimYourBusinessRenderer; }, parent) {
    setTitle(tr("Claim Your Business"));
    setShowsLoading(true);
}
