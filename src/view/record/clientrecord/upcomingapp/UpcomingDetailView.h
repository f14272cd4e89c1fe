#pragma once

#include "toolkit/View.h"

class QFormLayout;
class QLabel;
class QPushButton;

// "Appointment Detail": one upcoming row; its client and patient names open the records.
// Data: the row. States "patient", "followup" and "boarding" (task rows, "Follow Up Detail").
class UpcomingDetailView : public toolkit::View {
    Q_OBJECT

public:
    explicit UpcomingDetailView(QWidget* parent = nullptr);

protected:
    void activate() override;

private:
    void openClient();
    void openPatient();
    QLabel* caption(const QString& text);
    // One labelled line of the detail; its value label is named "lbl" + name.
    void addField(const QString& name, const QString& title, const QString& value);

    QPushButton* m_btnClient;
    QPushButton* m_btnPatient;
    QFormLayout* m_form;
};
