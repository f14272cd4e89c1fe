#pragma once

#include "view/apptools/MenuListView.h"

// "Survey": the way to the survey results and the survey setup, each entry shown only to a
// member who holds its key at the moment the screen is shown (the keys may have loaded anew
// while another screen covered it). A back button leads out; nothing is loaded.
class MainSurveyView : public MenuListView {
    Q_OBJECT

public:
    explicit MainSurveyView(QWidget* parent = nullptr);

protected:
    QVariantList menuRows() const override;
    void openRow(int id) override;
    void creationComplete() override {}
    void activate() override;
};
