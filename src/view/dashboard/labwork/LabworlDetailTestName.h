#pragma once

#include "helper/viewerbase/ViewBase.h"

#include <QVariant>

class QComboBox;
class QLabel;
class QPushButton;
namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// The parameter results of one lab test, opened with {selectedItem, arr, provider}. The
// picker switches to another test of the patient: the title, date and rows change together
// once that test's results are in, so one test's rows never stand under another's name.
class LabworlDetailTestName : public ViewBase {
    Q_OBJECT

public:
    explicit LabworlDetailTestName(QWidget* parent = nullptr);

    toolkit::ListView* list() const { return m_list; }
    QComboBox* picker() const { return m_picker; }
    // The test whose results are shown.
    QVariant shownTest() const { return m_shown; }

    // The picker's entry for the test: the last one with its Id, else the first.
    static int indexOf(const QVariantList& provider, const QVariant& test);

protected:
    void creationComplete() override;

private:
    void show(const QVariant& test, const QVariantList& rows);
    void picked(int index);

    toolkit::ArrayCollection* m_rows;
    toolkit::ListView* m_list;
    QComboBox* m_picker;
    QLabel* m_date;
    QPushButton* m_patient;
    QPushButton* m_client;
    QPushButton* m_phone;
    QVariant m_selectedItem;
    QVariantList m_provider;
    QVariant m_shown;
    int m_shownIndex = 0;
    int m_request = 0;
};
