#pragma once

#include "helper/component/Chooser.h"
#include "toolkit/ListView.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

// Taps in the open single-choice pop-up, as a finger would.
namespace ChooserTaps {

// Picks row `index` of the open chooser, or cancels it for -1.
inline void choose(int index) {
    QTRY_VERIFY(Chooser::chooser);
    Chooser* picker = Chooser::chooser;
    QCoreApplication::processEvents();
    if (index < 0) {
        QTest::mouseClick(picker->btnCancel(), Qt::LeftButton);
    } else {
        picker->list()->ensureIndexIsVisible(index);
        QCoreApplication::processEvents();
        QWidget* row = picker->list()->rendererAt(index);
        QVERIFY(row);
        QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
    }
    QCoreApplication::processEvents();
}

// Cancels the chooser if one is open.
inline void close() {
    if (Chooser::chooser)
        QTest::mouseClick(Chooser::chooser->btnCancel(), Qt::LeftButton);
}

} // namespace ChooserTaps
