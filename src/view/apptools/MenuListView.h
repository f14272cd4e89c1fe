#pragma once

#include "helper/viewerbase/ViewBase.h"

class QLabel;
class QPushButton;
class RetryButton;

namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// A top-level menu screen: rows {label, id, Count, permission} filtered by the member's keys
// when the screen is made and when they are loaded anew, the More button, and the notice for
// members without a hospital. When the keys could not be loaded, the screen says so and
// offers "Try again" instead of an empty list; when they leave no row, the notice
// "noPermittedRows" says so in place of a blank list, naming the hospital, with "Switch
// Hospital" ("btnSwitchHospital") beside it. A tap opens the row's screen (openRow).
class MenuListView : public ViewBase {
    Q_OBJECT

public:
    explicit MenuListView(QWidget* parent = nullptr);

    toolkit::ArrayCollection* listMenu() const { return m_listMenu; }
    toolkit::ListView* list() const { return m_list; }
    QLabel* noPermittedRows() const { return m_noPermittedRows; }

    QPushButton* switchHospitalButton() const { return m_switchHospital; }

    // The notice where no row is permitted at `hospital` (a name; empty: the one in use).
    static QString noPermittedRowsText(const QString& hospital);

protected:
    // The screen's full row table, before the permission filter.
    virtual QVariantList menuRows() const = 0;
    virtual void openRow(int id) = 0;
    // Runs once the rows are filtered, before they are shown.
    virtual void rowsFiltered() {}
    void creationComplete() override;
    // Filters the full table by the member's keys and shows what is kept.
    void filterRows();
    // Clears the list's data and sets it again, so every row is drawn anew.
    void showRows();
    // The rows kept by the permission filter (shared records).
    QVariantList rows() const { return m_rows; }

private:
    toolkit::ArrayCollection* m_listMenu;
    toolkit::ListView* m_list;
    // Shown when the member's permissions could not be loaded: why, and "Try again".
    QLabel* m_permissionFailure;
    RetryButton* m_permissionRetry;
    QLabel* m_noPermittedRows;
    QPushButton* m_switchHospital;
    QVariantList m_rows;
};
