#pragma once

#include "helper/viewerbase/MenuScreen.h"

#include <QPointer>

namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit

// The base of most screens: the view menu of eight items (switch hospital, search, add task,
// add note, send survey, send review, about, log out), the More button that top-level screens
// put on the left of the action bar, and the cancel of every pending remote call.
//
//   class DashboardView : public ViewBase {
//   public:
//       DashboardView() { setTitle(tr("Dashboard")); }
//   protected:
//       void activate() override { generateMoreMenu(); }
//   };
class ViewBase : public MenuScreen {
    Q_OBJECT

public:
    explicit ViewBase(QWidget* parent = nullptr);

    QToolButton* btnMore() const { return m_btnMore; }
    strandkit::DelegateInvoker* diGetEmail() const { return m_diGetEmail; }
    QString temp() const { return m_temp; }

    // The navigation content becomes the More button alone.
    void generateMoreMenu();
    void stopService();

protected:
    void sendSurvey_Handler();
    void sendReview_Handler();
    void viewmenuitem1_clickHandler();
    void diGetEmail_completeHandler(strandkit::Task* source);
    virtual void view1_viewDeactivateHandler() {}
    virtual void functionMoreShow() {}
    void deactivate() override;

private:
    void openComposer(const QString& type);

    QToolButton* m_btnMore;
    strandkit::DelegateInvoker* m_diGetEmail;
    QString m_temp;
};
