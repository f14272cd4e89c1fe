/*
 * Drives the open patient picker through its own widgets: types the keyword, presses the search
 * button, finds the row whose AnimalId matches and clicks it. Each wait lasts up to five seconds,
 * and a timeout or an absent patient returns false rather than failing the test, so the caller has
 * to check the result.
 */
#pragma once

#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/search/SearchPopup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Picks a patient in the open patient picker: searches `keyword` and taps the row of the
// patient `animalId`. True once the picker has closed with it.
inline bool pickPatientInPicker(const QString& keyword, int animalId) {
    if (!QTest::qWaitFor([] { return !SearchPopup::popup.isNull(); }, 5000))
        return false;
    SearchPopup* picker = SearchPopup::popup;
    QTest::keyClicks(picker->findChild<QLineEdit*>("txSearch"), keyword);
    QTest::mouseClick(picker->findChild<QPushButton*>("btnSearch"), Qt::LeftButton);
    if (!QTest::qWaitFor(
            [picker] { return picker->dataSource() && !picker->dataSource()->isEmpty(); }, 5000))
        return false;
    int patient = -1;
    for (int i = 0; i < picker->dataSource()->length() && patient < 0; ++i)
        if (Record::from(picker->dataSource()->getItemAt(i)).value("AnimalId").toInt() == animalId)
            patient = i;
    if (patient < 0)
        return false;
    auto* list = picker->findChild<toolkit::ListView*>("list");
    // Scrolling comes first because the click is aimed with the row's renderer, and the wait below
    // lasts until that renderer exists.
    list->ensureIndexIsVisible(patient);
    if (!QTest::qWaitFor([list, patient] { return list->rendererAt(patient) != nullptr; }, 5000))
        return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->rendererAt(patient)->geometry().topRight() + QPoint(-4, 4));
    return QTest::qWaitFor([] { return SearchPopup::popup.isNull(); }, 5000);
}
