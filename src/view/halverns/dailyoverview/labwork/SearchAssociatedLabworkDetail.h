#pragma once

#include "helper/viewerbase/HandledCalls.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/View.h"

#include <QPointer>

class LabParameterList;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace strandkit {
class Task;
}
namespace toolkit {
class EmptyNotice;
class ListView;
} // namespace toolkit

// Links one lab result, or one radiology study (`IsRadiology` true), held without a patient
// record to a patient of the hospital: the result with its parameters, a search of the
// hospital's patients (patient rows only), and after a confirmation the association. Only a
// patient of the result's own hospital can be linked. It hands back "noload".
class SearchAssociatedLabworkDetail : public toolkit::View {
    Q_OBJECT

public:
    static inline const QString NO_LOAD = QStringLiteral("noload");
    static inline const QString PET_HANDLER =
        QStringLiteral("Orv.VeDuzovServices.Controllers.Contact.PetService");

    explicit SearchAssociatedLabworkDetail(QWidget* parent = nullptr);

    toolkit::ListView* patientList() const { return m_list; }
    toolkit::ArrayCollection* patients() { return &m_patients; }
    LabParameterList* parameters() const { return m_parameters; }

    // Every row of every group of a search answer, groups and rows in order, each with
    // `resultFrom` = its group's ServiceHandler.
    static QVariantList flatten(const QVariant& answer);
    // The patient rows of a flattened search.
    static QVariantList patientRows(const QVariantList& rows);

protected:
    void activate() override;

private:
    void search();
    void searched(strandkit::Task* call);
    void askToAssociate(const QVariant& patient);
    void associate(const QVariant& patient);
    void associated(strandkit::Task* call, const QVariant& patient);
    void failed(const QString& what, const QString& reason);
    QVariant result() const { return data(); }

    QLabel* m_lblDate;
    QLineEdit* m_txtSearch;
    QComboBox* m_cmbSearchKind;
    QPushButton* m_btnSearch;
    LabParameterList* m_parameters;
    toolkit::ArrayCollection m_patients;
    toolkit::ListView* m_list;
    toolkit::EmptyNotice* m_notice;
    HandledCalls m_calls;
    QPointer<strandkit::Task> m_search;
    QPointer<strandkit::Task> m_association;
};
