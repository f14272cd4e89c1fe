/*
 * Hosts a SearchForm in a view that is kept alive, and links it to the view's navigator and to
 * hospital switches.
 */
#include "view/search/SearchFormConfig.h"

#include "helper/Utility.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "view/nohospital/NoHospitalMessage.h"
#include "view/search/SearchForm.h"

#include <QVBoxLayout>

SearchFormConfig::SearchFormConfig(QWidget* parent)
    : ViewBase(parent)
    , m_form(new SearchForm(this)) {
    setTitle(tr("Search"));
    setKeptAlive(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_form);
    new HospitalSwitchGuard(this, [this] { m_form->followHospital(); });
}

void SearchFormConfig::creationComplete() {
    // The form pushes its results on this navigator; without one, searchEnded discards them.
    m_form->setNavigator(navigator());
    if (Utility::isShowNonHospitalmessage(title()))
        NoHospitalMessage::showOver(this);
}
