#pragma once

#include "toolkit/ArrayCollection.h"

#include <QObject>

namespace toolkit {
class ListView;
class View;
} // namespace toolkit

// The folder rows of the two folder screens: the list, the row tapped last (`folderIndex`)
// and the opening of a tapped folder: its sub-folder screen when it has sub-folders, else
// its message list.
class KindpostFolderRows : public QObject {
    Q_OBJECT

public:
    explicit KindpostFolderRows(toolkit::View* screen);

    toolkit::ListView* list() const { return m_list; }
    toolkit::ArrayCollection* rows() { return &m_rows; }
    int folderIndex() const { return m_folderIndex; }

    void show(const QVariantList& folders);
    // Selects the row tapped last again.
    void selectRemembered();

private:
    void open(int index, const QVariant& folder);

    toolkit::View* m_screen;
    toolkit::ListView* m_list;
    toolkit::ArrayCollection m_rows;
    int m_folderIndex = 0;
    bool m_tapped = false; // no row shows selected before the user tapped one
};
