/*
 * Turns the folder record the screen was opened with into rows for KindpostFolderRows, which
 * supplies the list. creationComplete builds the rows once; activate builds them again from data()
 * when the screen returned from reports a change. A hospital switch shows an empty set of rows.
 */
#include "view/halverns/clientmessage/KindpostDetailFolder.h"

#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "view/halverns/clientmessage/KindpostFolderRows.h"

#include <QVBoxLayout>

KindpostDetailFolder::KindpostDetailFolder(QWidget* parent)
    : ViewBase(parent)
    , m_folders(new KindpostFolderRows(this)) {
    setKeptAlive(true);
    new HospitalSwitchGuard(
        this, [this] { m_folders->show({}); }, HospitalSwitchGuard::OnSwitch::Close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_folders->list(), 1);
}

void KindpostDetailFolder::creationComplete() {
    setTitle(Record::from(data()).value(QStringLiteral("Title")).toString());
    showChildren();
    setCurrentState(QStringLiteral("default"));
}

void KindpostDetailFolder::activate() {
    ViewBase::activate();
    // Exactly the Boolean true: a text or an object reads as no change.
    const QVariant back = returnedObject();
    if (back.typeId() == QMetaType::Bool && back.toBool()) {
        // The rows are replaced first, so that the remembered selection is applied to the new
        // ones.
        showChildren();
        m_folders->selectRemembered();
    }
}

void KindpostDetailFolder::showChildren() {
    // The folder's own messages first, as a row without sub-folders, then its sub-folders.
    const Record folder = Record::from(data());
    QVariantList rows = folder.value(QStringLiteral("children")).toList();
    if (Record::isRecord(data())) {
        // The keys are removed from a copy, because data() must keep its children for the next
        // call. A folder with three children gives four rows, its own first.
        Record own = folder.shallowCopy();
        own.remove(QStringLiteral("children"));
        own.remove(QStringLiteral("SubFolder"));
        rows.prepend(QVariant::fromValue(own));
    }
    m_folders->show(rows);
}
