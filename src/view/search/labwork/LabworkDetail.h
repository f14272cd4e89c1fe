#pragma once

#include "toolkit/View.h"

class QLabel;
namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// The parameter results of one lab test found by a search, asked again every time the screen
// comes into view. A failed answer is reported and the rows shown before stay.
class LabworkDetail : public toolkit::View {
    Q_OBJECT

public:
    explicit LabworkDetail(QWidget* parent = nullptr);

    // "2026/12/24 10:30" becomes "12/24/2026"; a text of another form stays as it is.
    static QString orderDateText(const QVariant& orderReceived);

    QString selectedDate() const { return m_selectedDate; }
    toolkit::ArrayCollection* dataList() const { return m_dataList; }

protected:
    void activate() override;

private:
    toolkit::ArrayCollection* m_dataList;
    toolkit::ListView* m_list;
    QLabel* m_lblDate;
    QString m_selectedDate;
    int m_request = 0;
};
