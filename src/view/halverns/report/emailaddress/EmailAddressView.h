#pragma once

#include "view/halverns/report/ReportScreen.h"

class MultiSelectComponent;

// "Email Address Stats": the clients' e-mail address statistics on the basis picked in the
// chooser, as one pie or a list. Slices and rows open nothing.
class EmailAddressView : public ReportScreen {
    Q_OBJECT

public:
    explicit EmailAddressView(QWidget* parent = nullptr);

    // {Label, id}: "Based on Avimark" 0, "Based on Active Clients" 1.
    static QVariantList menuList();

    MultiSelectComponent* cmbMenu() const { return m_cmbMenu; }
    int reportKey() const override { return m_indexKey; }

protected:
    strandkit::Task* fetch(int level) override;
    void drawLevel(int level, const QVariantList& rows) override;
    void drillAt(int, const QVariant&) override {}
    void creationComplete() override;

private:
    void getClientEmailStats(int id);

    toolkit::ArrayCollection* m_menu;
    MultiSelectComponent* m_cmbMenu;
    int m_indexKey = 0;
    int m_basis = 0;
};
