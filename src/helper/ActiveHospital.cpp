/*
 * Finds the active hospital's display name, first among the member's hospitals and then in the
 * loaded record.
 */
#include "helper/ActiveHospital.h"

#include "helper/DisplayText.h"
#include "model/ModelLocator.h"
#include "model/VetPortabilityHospital.h"
#include "platform/amf/Record.h"

QString ActiveHospital::name() {
    ModelLocator* model = ModelLocator::getInstance();
    const double key = model->HOSPITAL_KEY();
    // Null entries are skipped and the first matching id decides, even if its name is empty.
    for (VetPortabilityHospital* hospital : model->ALL_HOSPITAL())
        if (hospital && hospital->HospitalId() == key)
            return DisplayText::of(hospital->HospitalName());
    const Record loaded = Record::from(model->HOSPITAL());
    // A record of another hospital is not used; the name stays empty instead.
    if (loaded.value(QStringLiteral("HospitalId")).toDouble() != key)
        return {};
    return DisplayText::of(loaded.value(QStringLiteral("HospitalName")));
}
