#pragma once

#include "toolkit/ArrayCollection.h"

#include <QWidget>

namespace toolkit {
class EmptyNotice;
class ListView;
class View;
} // namespace toolkit

// The measured parameters of one unassociated lab result, shaped by LabworkConverter: each
// with its value and unit, its reference range and its low, normal or high mark. A load
// replaces the rows once its answer is in; a failed load keeps them and says so.
class LabParameterList : public QWidget {
    Q_OBJECT

public:
    explicit LabParameterList(QWidget* parent = nullptr);

    toolkit::ListView* list() const { return m_list; }
    toolkit::ArrayCollection* rows() { return &m_rows; }

    // Asks for the parameters of `result` (its HospitalId, TestId and PetId) for `screen`.
    // A result without TestId (a radiology study) has none to ask for; the list says so.
    void load(toolkit::View* screen, const QVariant& result);
    // "MM/dd/yyyy" of a "yyyy/MM/dd" date text; other texts as they are.
    static QString dateText(const QVariant& date);

private:
    toolkit::ArrayCollection m_rows;
    toolkit::ListView* m_list;
    toolkit::EmptyNotice* m_notice;
    int m_generation = 0;
};
