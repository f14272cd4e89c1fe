#pragma once

#include "view/apptools/MenuListView.h"

// "Online Activity": one row that leads to the reputation management menu of the web site.
class OnlineActivityView : public MenuListView {
    Q_OBJECT

public:
    explicit OnlineActivityView(QWidget* parent = nullptr);

protected:
    QVariantList menuRows() const override;
    void openRow(int id) override;
};
