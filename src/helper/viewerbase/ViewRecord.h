#pragma once

#include "helper/viewerbase/MenuScreen.h"

namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit

// The base of the record screens: a view menu led by the watchlist-status item, with survey
// and review items that fill the built-in post-visit templates. The menu keeps, for the
// life of the screen, only the items visible when the screen's creation completes.
// The screen's data: {hospitalId, petId (a patient), petInfo (once the patient has loaded)}.
class ViewRecord : public MenuScreen {
    Q_OBJECT

public:
    static inline const QString ADD_STATUS = QStringLiteral("Add Status");
    static inline const QString EDIT_STATUS = QStringLiteral("Edit Status");

    explicit ViewRecord(QWidget* parent = nullptr);

    QAction* statusItem() const { return m_statusItem; }
    strandkit::DelegateInvoker* diAddWatchlist() const { return m_diAddWatchlist; }
    strandkit::DelegateInvoker* getPetInfo() const { return m_getPetInfo; }

protected:
    void creationComplete() override;
    void menuClickHandler() override;
    void viewMenuClickHandler();
    void view1_creationCompleteHandler();
    void sendSurvey_Handler() { sendBuiltInComposer(true); }
    void sendReview_Handler() { sendBuiltInComposer(false); }
    void onCLickedAbout() { openAbout(); }

private:
    void watchlistAdded(strandkit::Task* source);
    void petReloaded(strandkit::Task* source);

    QAction* m_statusItem;
    strandkit::DelegateInvoker* m_diAddWatchlist;
    strandkit::DelegateInvoker* m_getPetInfo;
};
