#pragma once

#include <QString>
#include <QVariant>

// The rows of a search: the answer's groups, one per server handler, flattened into one list
// in answer order, each row marked with its group's handler in `resultFrom`; and the row's
// kind as that handler tells it.
class DoCommonSearchFilter {
public:
    DoCommonSearchFilter() = delete;

    static inline const QString CLIENT_HANDLER =
        QStringLiteral("Orv.VeDuzovServices.Controllers.Contact.ClientService");
    static inline const QString PET_HANDLER =
        QStringLiteral("Orv.VeDuzovServices.Controllers.Contact.PetService");
    static inline const QString LAB_HANDLER =
        QStringLiteral("Orv.VeDuzovServices.Controllers.Treatment.VevAdizService");

    enum class Kind { Client, Patient, Lab };

    // The answer with its Result replaced by the rows; a group without rows adds none.
    static QVariant convert(const QVariant& answer);
    static QVariantList rows(const QVariant& converted);
    // Any handler but the client's and the lab's draws as a patient.
    static Kind kindOf(const QVariant& row);
};
