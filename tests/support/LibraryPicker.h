#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

// Chooses a file in the photo library's picker that `owner` opened, as the user does: the
// name typed into the picker and its Open key pressed. False when no picker is open.
inline bool chooseInLibraryPicker(QWidget* owner, const QString& file) {
    auto* picker = owner->findChild<QFileDialog*>(QStringLiteral("libraryPicker"));
    auto* name = picker ? picker->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!name)
        return false;
    name->setText(file);
    QTest::keyClick(name, Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}
