#pragma once

#include "view/halverns/report/ReportScreen.h"

class PagedListController;

// The patient statistics: a pie of patient counts by category, drilled once to the categories
// within the one tapped, and then to the patients of both, 15 a page. The levels are kept for
// the way back; the patient list lies beyond them. A member names its title, its operation and
// which of the three texts of the patient request each level fills.
class PatientStatisticView : public ReportScreen {
    Q_OBJECT

public:
    static constexpr int FIRST_LEVEL = 1;
    static constexpr int SECOND_LEVEL = 2;
    static constexpr int PATIENT_LEVEL = 3;
    // The web-site operations count pages from 1.
    static constexpr int FIRST_PAGE = 1;
    static constexpr int PAGE_SIZE = 15;

    QString selectedFilter() const { return m_selectedFilter; }
    QString selectedSpecies() const { return m_selectedSpecies; }
    PagedListController* patients() const { return m_patients; }
    // The level on screen: 1, 2, or 3 while the patient list shows.
    int level() const;

protected:
    struct Member {
        QString title;
        strandkit::DelegateInvoker::Operation levelOperation;
        // Species, breed and age-group texts of the patient request from the first-level and
        // second-level labels.
        std::function<QStringList(const QString& first, const QString& second)> patientTexts;
        // The species report marks first-level rows isParent true, second-level ones false.
        bool marksRows;
    };
    PatientStatisticView(Member member, QWidget* parent = nullptr);

    strandkit::Task* fetch(int level) override;
    void drawLevel(int level, const QVariantList& rows) override;
    void drillAt(int level, const QVariant& item) override;
    void creationComplete() override;
    bool stepBack() override;
    void keepForFailure() override { m_filterBeforeTap = m_selectedFilter; }
    void restoreAfterFailure() override;
    void restoreForRetry() override { m_selectedFilter = m_failedFilter; }

private:
    QVariantList patientArguments(int page, int pageSize) const;

    Member m_member;
    QString m_selectedFilter = QStringLiteral("Unknown");
    QString m_filterBeforeTap = QStringLiteral("Unknown");
    QString m_failedFilter;
    QString m_selectedSpecies;
    PagedListController* m_patients;
};
