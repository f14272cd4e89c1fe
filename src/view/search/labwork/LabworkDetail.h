#pragma once

#include "toolkit/View.h"

class LatestCall;
class MultiSelectComponent;
class QLabel;
class QPushButton;
class RetryButton;
namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// The parameter results of one lab test, asked again every time the screen comes into view.
//
// Opened with a lab test row. A row of the patient's lab tests also carries `allData` (the
// loaded tests), `PetInfo` and `ClientInfo`: the screen then offers the other loaded tests of
// the same lab (of the same accession for "VetConnect" and "Zoasis") and links to the patient,
// the client and the client's phone. A row found by a search carries none of them and shows
// the results alone. Each activation shows the row's own test again, whichever was picked.
// Only the newest request's answer replaces the rows; a failed one keeps them, says so and
// offers "Try again". Closing hands back "noload".
class LabworkDetail : public toolkit::View {
    Q_OBJECT

public:
    static inline const QString NO_LOAD = QStringLiteral("noload");

    explicit LabworkDetail(QWidget* parent = nullptr);

    // "2026/12/24 10:30" and "2026-12-24 10:30:00" become "12/24/2026"; a text of another
    // form stays as it is.
    static QString orderDateText(const QVariant& orderReceived);
    // Copies of the loaded tests the picker offers for `row`: those of its lab, and for
    // "VetConnect" and "Zoasis" of its accession too, in the order of its `allData`.
    static QVariantList testsLike(const QVariant& row);
    // The last position in `tests` of the row's TestId; -1 when it is not there.
    static int positionOf(const QVariantList& tests, const QVariant& row);

    QString selectedDate() const { return m_selectedDate; }
    bool isShowNoted() const { return m_isShowNoted; }
    toolkit::ArrayCollection* dataList() const { return m_dataList; }
    toolkit::ArrayCollection* objectDetail() const { return m_objectDetail; }
    int indexSel() const { return m_indexSel; }
    MultiSelectComponent* testPicker() const { return m_cbTests; }

protected:
    void activate() override;

private:
    void showLinks(const QVariant& row);
    void showTest(const QVariant& test);
    void requestResults(const QVariant& test);
    void picked(const QVariant& test);

    toolkit::ArrayCollection* m_dataList;
    toolkit::ArrayCollection* m_objectDetail;
    toolkit::ListView* m_list;
    MultiSelectComponent* m_cbTests;
    QLabel* m_lblDate;
    QLabel* m_lblReviewed;
    QWidget* m_links;
    QPushButton* m_btnPatient;
    QPushButton* m_btnClient;
    QPushButton* m_btnPhoneIcon;
    QPushButton* m_btnPhone;
    RetryButton* m_retry;
    LatestCall* m_results;
    QString m_selectedDate;
    bool m_isShowNoted = false;
    int m_indexSel = -1;
};
