/*
 * Sets up the patient statistics base to group by species first and breed second, and adds no
 * behaviour of its own. It supplies the title, the bound service operation and the order of the
 * filter values.
 */
#include "view/halverns/report/animalspecies/AnimalSpeciesStaticView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/ReportService.h"

AnimalSpeciesStaticView::AnimalSpeciesStaticView(QWidget* parent)
    : PatientStatisticView({tr("Animal Species Statistics"),
                            bindOperation(ServiceLocator::getInstance()->reportService,
                                          &ReportService::GetPatientStatisticBySpecies),
                            [](const QString& species, const QString& breed) {
                                // The slots are species, breed, age group; the last stays empty
                                // because age plays no part in this report.
                                return QStringList{species, breed, QString()};
                            },
                            true},
                           parent) {}
