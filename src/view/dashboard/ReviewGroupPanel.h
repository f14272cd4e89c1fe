#pragma once

#include "toolkit/ListView.h"

#include <QObject>

class GroupDetail;
class HospitalSwitchGuard;
class QPushButton;
class QWidget;
namespace toolkit {
class View;
}

// The body of a patient group's detail screen: the show-all toggle, the list of the group's
// items and the action strip with mark and unmark, laid out on `screen`. A hospital switch
// closes the screen, and its marks are refused.
class ReviewGroupPanel : public QObject {
    Q_OBJECT

public:
    // `shown` and `hidden` caption the toggle while it shows pending items only and all.
    ReviewGroupPanel(toolkit::View* screen, toolkit::ListView::RendererFactory rows,
                     const QString& shown, const QString& hidden, const QString& mark,
                     const QString& unmark);

    toolkit::ListView* list() const { return m_list; }
    GroupDetail* group() const { return m_group; }
    QPushButton* markButton() const { return m_btnMark; }
    QPushButton* unmarkButton() const { return m_btnUnmark; }
    // Fixes the hospital the screen was opened for and shows `items`.
    void open(const QVariantList& items);

private:
    toolkit::ListView* m_list;
    QPushButton* m_btShow;
    QWidget* m_btContainer;
    QPushButton* m_btnMark;
    QPushButton* m_btnUnmark;
    GroupDetail* m_group;
    HospitalSwitchGuard* m_hospital;
};
