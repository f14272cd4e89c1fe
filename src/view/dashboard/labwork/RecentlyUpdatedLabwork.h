#pragma once

#include "helper/viewerbase/ViewBase.h"

class DateWindowBar;
class LabResultOpener;
class PagedListController;
class QLabel;
class QPushButton;
class ReviewMarker;
namespace toolkit {
class ListView;
}

// "Labwork": the lab results that reached the hospital in a date window (the last two days
// at first), one row per patient group, pending ones until the toggle shows the reviewed
// ones. Ticked groups are marked reviewed or back to pending, all their tests at once. The
// screen stays as it was while the screens opened from it are shown.
class RecentlyUpdatedLabwork : public ViewBase {
    Q_OBJECT

public:
    explicit RecentlyUpdatedLabwork(QWidget* parent = nullptr);

    PagedListController* paging() const { return m_paging; }
    DateWindowBar* windowBar() const { return m_window; }
    toolkit::ListView* list() const { return m_list; }
    bool showAll() const { return m_showAll; }

    // Each test gets its owner name and no tick; groups without tests go; `detail` is the
    // group's first test.
    static QVariantList shapeGroups(const QVariantList& groups);
    // One RecentLabStatusParamDto for every test of the ticked groups, in list order.
    static QVariantList statusItems(const QVariantList& groups, const QString& status);

protected:
    void activate() override;

private:
    void openGroup(const QVariant& group);

    toolkit::ListView* m_list;
    DateWindowBar* m_window;
    QPushButton* m_btShow;
    QLabel* m_noData;
    QWidget* m_loading;
    QWidget* m_btContainer;
    QPushButton* m_btnMark;
    QPushButton* m_btnUnmark;
    PagedListController* m_paging;
    ReviewMarker* m_marks;
    LabResultOpener* m_results;
    bool m_showAll = false;
    bool m_started = false;
};
