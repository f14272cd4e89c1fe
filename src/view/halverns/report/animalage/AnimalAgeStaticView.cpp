/*
 * Sets up the patient statistics base to group by age first and species second, and adds no
 * behaviour of its own. It supplies the title, the bound service operation and the order of the
 * filter values.
 */
#include "view/halverns/report/animalage/AnimalAgeStaticView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/ReportService.h"

AnimalAgeStaticView::AnimalAgeStaticView(QWidget* parent)
    : PatientStatisticView({tr("Animal Age Statistics"),
                            bindOperation(ServiceLocator::getInstance()->reportService,
                                          &ReportService::GetPatientStatisticByAge),
                            [](const QString& ageGroup, const QString& species) {
                                // The slots are species, breed, age group; the breed slot stays
                                // empty because this report does not drill by breed.
                                return QStringList{species, QString(), ageGroup};
                            },
                            false},
                           parent) {}
