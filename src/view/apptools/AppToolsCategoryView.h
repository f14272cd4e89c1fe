#pragma once

#include "helper/viewerbase/ViewBase.h"

#include <QHash>

namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// A list of the visible category descriptors of one group of the hospital's desktop
// settings, in their stored order, each titled in title case. A tap opens the list screen
// of the descriptor's type when this group knows the type; any other type does nothing.
class AppToolsCategoryView : public ViewBase {
    Q_OBJECT

public:
    explicit AppToolsCategoryView(QWidget* parent = nullptr);

    // Lower case, then a capital at each word boundary (a change between word characters,
    // [A-Za-z0-9_], and other characters).
    static QString titleCase(const QString& title);

    toolkit::ArrayCollection* listMenu() const { return m_listMenu; }
    toolkit::ListView* list() const { return m_list; }
    // The screen a descriptor type opens here, "" for a type of another group.
    QString screenOf(const QString& type) const { return m_screens.value(type); }

protected:
    virtual QVariantList descriptors() const = 0;
    void setScreens(const QHash<QString, QString>& screens) { m_screens = screens; }
    // ConfirmationsView gives its rows a Count.
    void setRowsCarryCount(bool count) { m_rowsCarryCount = count; }
    void activate() override;

private:
    void rebuildRows();

    toolkit::ArrayCollection* m_listMenu;
    toolkit::ListView* m_list;
    QHash<QString, QString> m_screens;
    bool m_rowsCarryCount = false;
};
