/*
 * Shows folders in a list, remembers the row tapped last and opens the screen that fits it. The
 * list reads its rows from m_rows, so show only swaps that collection's source. open sets the
 * index and the tapped flag that selectRemembered uses later, which is why a caller selects after
 * show.
 */
#include "view/halverns/clientmessage/KindpostFolderRows.h"

#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/clientmessage/renderer/KindpostFolderRenderer.h"

KindpostFolderRows::KindpostFolderRows(toolkit::View* screen)
    : QObject(screen)
    , m_screen(screen)
    , m_list(new toolkit::ListView(screen)) {
    m_list->setObjectName(QStringLiteral("folderList"));
    m_list->setItemRenderer<KindpostFolderRenderer>();
    m_list->setDataProvider(&m_rows);
    connect(m_list, &toolkit::ListView::itemClicked, this, &KindpostFolderRows::open);
}

void KindpostFolderRows::show(const QVariantList& folders) {
    m_rows.setSource(folders);
}

void KindpostFolderRows::selectRemembered() {
    if (m_tapped)
        m_list->setSelectedIndex(m_folderIndex);
}

void KindpostFolderRows::open(int index, const QVariant& folder) {
    if (!Record::isRecord(folder) || !m_screen->navigator())
        return;
    // Stored before the next screen opens, so the index is there when the user returns.
    m_folderIndex = index;
    m_tapped = true;
    const bool hasChildren =
        !Record::from(folder).value(QStringLiteral("children")).toList().isEmpty();
    RecordLinks::open(
        m_screen, hasChildren ? QStringLiteral("KindpostDetailFolder") : QStringLiteral("Kindpost"),
        folder);
}
