#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;

// One drug row of the emergency drugs calculator: the drug's name, its concentration (mg/ml)
// and its dose (mg/kg). A field that holds no number gives NaN.
class EmergencyDrugInput : public QWidget {
    Q_OBJECT
public:
    explicit EmergencyDrugInput(QWidget* parent = nullptr);

    QString drugName() const;
    void setDrugName(const QString& name);
    virtual double conc() const;
    // Shows the file's concentration.
    virtual void setConc(double conc);
    double dose() const;
    void setDose(double dose);

protected:
    QHBoxLayout* fields() const { return m_fields; }
    QLineEdit* concInput() const { return m_concInput; }

private:
    QLabel* m_drugName;
    QLineEdit* m_concInput;
    QLineEdit* m_doseInput;
    QHBoxLayout* m_fields;
};
