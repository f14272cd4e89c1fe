#pragma once

#include "toolkit/View.h"

class QListWidget;
class QPushButton;
class QTabBar;

// "Appointment Filter": which doctors or rooms the upcoming list shows. Data and return
// object: {filterType: "doctor" or "room", doctors, rooms}; confirming stores the edited
// copy of the shown kind, any other way out keeps the lists; the kind shown last goes back.
class UpcomingFilterView : public toolkit::View {
    Q_OBJECT

public:
    explicit UpcomingFilterView(QWidget* parent = nullptr);

    QVariant returnObject() const override;
    QTabBar* tabs() const { return m_tabs; }
    QListWidget* entries() const { return m_entries; }

protected:
    void activate() override;

private:
    void showKind(const QString& kind);
    void confirm();

    QString m_filterType;
    QVariantList m_doctors, m_rooms;
    QTabBar* m_tabs;
    QListWidget* m_entries;
    QPushButton* m_btnConfirm;
    QPushButton* m_btnCancel;
};
