#pragma once

#include "view/apptools/MenuListView.h"

// "Dashboard": the widget and review screens the member holds the keys of, in a fixed order.
// A row opens the screen of its id, whatever its place among the shown rows. When the keys
// are loaded anew (a hospital switch) the shown menu filters by the new keys.
class DashboardView : public MenuListView {
    Q_OBJECT

public:
    explicit DashboardView(QWidget* parent = nullptr);

    // The screen each row id opens.
    static QString screenOf(int id);

protected:
    QVariantList menuRows() const override;
    void openRow(int id) override;
};
