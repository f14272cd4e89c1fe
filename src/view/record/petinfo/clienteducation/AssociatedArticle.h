#pragma once

#include "toolkit/ArrayCollection.h"
#include "toolkit/View.h"

class MultiSelectComponent;
class QLabel;
class QPushButton;
class QRadioButton;
struct Fault;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit

// "Associated Article": associates a search row's article with the current client or one of
// its pets. Data: the search row (Title, Link).
class AssociatedArticle : public toolkit::View {
    Q_OBJECT

public:
    explicit AssociatedArticle(QWidget* parent = nullptr);

    void associate();
    // "{2} {0} {1}" of ClientFirst, ClientLast and ClientTitle.
    static QString clientName(const QVariant& client);

protected:
    void activate() override;

private:
    void associated(strandkit::Task* task);

    toolkit::ArrayCollection m_pets;
    strandkit::DelegateInvoker* m_diAssociate;
    QRadioButton* m_rbClient;
    QRadioButton* m_rbPatient;
    MultiSelectComponent* m_cmbPatient;
    QPushButton* m_btnAssociate;
    QLabel* m_lblArticle;
    QString m_associatedName;
};
