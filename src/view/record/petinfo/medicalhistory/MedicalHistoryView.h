#pragma once

#include "view/record/petinfo/PatientReviewList.h"

class QLineEdit;
class QPushButton;

// "Medical History": the patient's treatment records, "Chronological", ten a page, with a
// search over them and review marking. Once searched, every page goes to the search, with
// the text of that search.
class MedicalHistoryView : public PatientReviewList {
    Q_OBJECT

public:
    static inline const QString LISTING = QStringLiteral("Chronological");

    explicit MedicalHistoryView(QWidget* parent = nullptr);

    bool isSearch() const { return m_isSearch; }

private:
    void search();

    QLineEdit* m_txtSearch;
    QPushButton* m_btnSearch;
    bool m_isSearch = false;
    QString m_searchText;
};
