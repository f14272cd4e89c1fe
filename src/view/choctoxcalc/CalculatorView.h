#pragma once

#include "helper/viewerbase/ViewBase.h"

#include <QHash>
#include <QList>
#include <QVariant>

class QPushButton;
class QVBoxLayout;
class RetryButton;
namespace strandkit {
class ParalelTask;
}

// The calculators menu: one button for each calculator whose document the member may use,
// asked of the permission service once per menu screen, always in table order.
class CalculatorView : public ViewBase {
    Q_OBJECT

public:
    struct CalcLink {
        QString label;
        QString idPermision;
        QString inputScreen;
        QString icon;
        QString url() const { return QStringLiteral("/doc/?id=") + idPermision; }
    };
    static const QList<CalcLink>& CALC_LINKS();

    explicit CalculatorView(QWidget* parent = nullptr);

    QHash<QString, bool> permissionData() const { return m_permissionData; }

protected:
    void creationComplete() override;
    void activate() override { generateMoreMenu(); }

private:
    void checkCalcPermission();
    void record(const QString& document, const QVariant& answer);
    void buildMenu();

    QHash<QString, bool> m_permissionData;
    QList<QPushButton*> m_buttons;
    QVBoxLayout* m_column;
    strandkit::ParalelTask* m_checks = nullptr;
    RetryButton* m_retry;
    int m_faults = 0;
};
