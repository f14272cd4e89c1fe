/*
 * Pages through one patient's lab tests and opens the result screen of a clicked test.
 * creationComplete() copies the patient from data() into m_pet, and requests read that copy, so it
 * must be set before activate() starts the first load. Each loaded page leads to merged(), which
 * sorts the collected rows again and gives every row the full list. Three flags carry over between
 * activations and decide whether coming back to the screen loads anything.
 */
#include "view/record/petinfo/labwork/Labwork.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/alert/Alert.h"
#include "helper/converter/ConverterRows.h"
#include "helper/viewerbase/MenuScreen.h"
#include "helper/viewerbase/PagedListController.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "toolkit/ViewRegistry.h"
#include "view/record/petinfo/labwork/LabworkItemRenderer.h"
#include "vo/PaginationParam.h"

#include <algorithm>

Labwork::Labwork(QWidget* parent)
    : toolkit::View(parent)
    , m_parts(
          this, tr("This patient has no lab tests."), [] { return new LabworkItemRenderer; },
          PatientListParts::Busy::BusyStrip, NODATA) {
    setTitle(tr("Labwork"));
    setKeptAlive(true);
    paging()->setOperation(bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                                         &VevadizService::GetTestByAssociatedPet),
                           [this](int page, int size) {
                               const Record pet = Record::from(m_pet);
                               PaginationParam paging;
                               paging.PageIndex = page;
                               paging.PageSize = size;
                               return QVariantList{pet.value(QStringLiteral("hospitalId")),
                                                   pet.value(QStringLiteral("petId")),
                                                   QVariant::fromValue(paging)};
                           });
    paging()->setFailureText(tr("Loading the lab tests"));
    connect(paging(), &PagedListController::pageLoaded, this, &Labwork::merged);
    connect(list(), &toolkit::ListView::itemClicked, this, [this] {
        // A click that leaves no row selected opens nothing.
        if (list()->selectedIndex() >= 0)
            openTest(list()->selectedItem());
    });
}

void Labwork::creationComplete() {
    m_pet = data();
}

void Labwork::activate() {
    m_parts.shown(this);
    const QVariant handedBack = returnedObject();
    // openTest() sets m_resultOpen after a successful push. It is cleared on the next line so that
    // it counts for one return only.
    const bool fromResult = m_resultOpen || handedBack.toString() == NO_LOAD;
    m_resultOpen = false;
    if (!m_started) {
        m_started = true;
        paging()->reload();
        return;
    }
    // After the lab result screen nothing loads until another screen hands something back.
    if (fromResult)
        m_noLoad = true;
    else if (handedBack.isValid())
        m_noLoad = false;
    // An activation that hands back nothing leaves m_noLoad as it was. Before any result has been
    // opened it is false, so such an activation reloads.
    if (!m_noLoad)
        paging()->reload();
}

// "2024-03-07 10:15" splits into "2024", "03" and "07 10:15", whose first two characters give the
// day. Fewer than three parts give an invalid date, and so does a part that is not a number,
// because toInt() then yields 0.
QDate Labwork::orderDay(const QVariant& orderReceived) {
    const QStringList parts = orderReceived.toString().split(QLatin1Char('-'));
    if (parts.size() < 3)
        return {};
    return QDate(parts.at(0).trimmed().toInt(), parts.at(1).toInt(), parts.at(2).left(2).toInt());
}

// An invalid QDate orders below the valid ones, so tests without a readable day end up last.
QVariantList Labwork::sortedByOrderDay(QVariantList rows) {
    ConverterRows::stableSortByKey(
        rows,
        [](const QVariant& row) {
            return orderDay(Record::from(row).value(QStringLiteral("OrderReceived")));
        },
        std::greater<>());
    return rows;
}

void Labwork::merged() {
    const QVariantList sorted = sortedByOrderDay(paging()->rows()->sourceRows());
    // Every row carries the whole list; back-references, so that rows holding each other are
    // still freed with the list.
    QVariantList all;
    for (const QVariant& row : sorted)
        all << QVariant::fromValue(Record::from(row).backReference());
    // A second loop is needed because each row receives a copy of `all`; setting it while the list
    // is still growing would leave the earlier rows with a shorter one.
    for (const QVariant& row : sorted)
        Record(Record::from(row)).set(QStringLiteral("allData"), all);
    paging()->rows()->replaceRecords(sorted);
}

void Labwork::openTest(const QVariant& value) {
    Record row = Record::from(value);
    const Record pet = Record::from(m_pet);
    // The patient's details are written into the row's record because `value`, the same row, is
    // what the result screen receives.
    row.set(QStringLiteral("PetInfo"), pet.value(QStringLiteral("petInfo")));
    row.set(QStringLiteral("ClientInfo"), pet.value(QStringLiteral("clientInfo")));
    if (!navigator())
        return;
    if (!toolkit::ViewRegistry::contains(QStringLiteral("LabworkDetail"))) {
        Alert::show(MenuScreen::notAvailableText(), QStringLiteral("Information"));
        return;
    }
    // A null result means that no screen was opened, so the next activation is not mistaken for a
    // return from one.
    m_resultOpen = navigator()->pushView(QStringLiteral("LabworkDetail"), value) != nullptr;
}
