#pragma once

#include "toolkit/ListView.h"

#include <QList>
#include <QObject>

class PagedListController;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ReviewMarker;
namespace toolkit {
class View;
}

// The body a review list repeats under its own controls: the list with the screen's rows,
// the loading row, the no-data text, "Try again", the mark bar with its mark and unmark
// buttons, the paging (following the hospital) and the marker (watching the list, with the
// paging's hospital guard), and the record links of the rows. The widgets are the screen's
// own children; the screen sets their texts, its page call and its marks.
//
//   m_body = new ReviewListBody(this, [style] { return static_cast<toolkit::ItemRenderer*>(
//                                                   new AppointmentRowHost(style)); },
//                               new LoadingView(this));
//   m_body->noData()->setText(tr("No appointments"));
//   m_body->paging()->setFailureText(tr("Loading the appointments"));
//   auto* column = new QVBoxLayout(this);
//   column->addWidget(m_window);            // the screen's own controls first
//   m_body->layOut(column);
class ReviewListBody : public QObject {
    Q_OBJECT

public:
    // `loading` is the screen's loading row; the marker reads ticks from `tickField`.
    ReviewListBody(toolkit::View* screen, toolkit::ListView::RendererFactory rows, QWidget* loading,
                   const QString& tickField = QStringLiteral("Selected"));

    toolkit::ListView* list() const { return m_list; }
    QLabel* noData() const { return m_noData; }
    QWidget* markBar() const { return m_markBar; }
    QPushButton* markButton() const { return m_btnMark; }
    QPushButton* unmarkButton() const { return m_btnUnmark; }
    PagedListController* paging() const { return m_paging; }
    ReviewMarker* marks() const { return m_marks; }

    // Adds, in order, the loading row, the list, the no-data text, "Try again", `belowRetry`
    // and the mark bar to `column`.
    void layOut(QVBoxLayout* column, const QList<QWidget*>& belowRetry = {});
    // Page 1 of the query anew, the bar following the rows left ticked.
    void reloadPageOne();

private:
    toolkit::ListView* m_list;
    QWidget* m_loading;
    QLabel* m_noData;
    QWidget* m_markBar;
    QPushButton* m_btnMark;
    QPushButton* m_btnUnmark;
    PagedListController* m_paging;
    ReviewMarker* m_marks;
};
