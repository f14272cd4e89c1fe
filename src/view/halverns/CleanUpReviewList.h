#pragma once

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "view/halverns/SiteListFrame.h"

// A clean-up list of the web site's practice data: rows the server flags, a show-all switch,
// the client link, and review marking by the rows' `Id` with the hospital, the ids and the
// flag. A list names its load, its review call and its row lines.
class CleanUpReviewList : public SiteListFrame {
    Q_OBJECT

public:
    // The load's arguments for the page record and the show-all state.
    using LoadArguments = std::function<QVariantList(const QVariant& paging, bool showAll)>;

    struct List {
        QString title;
        bool keptAlive = true;
        QList<SiteRowStyle::Line> lines;
        strandkit::DelegateInvoker::Operation load;
        LoadArguments loadArguments;
        // Called (ids, flag, hospital).
        strandkit::DelegateInvoker::Operation review;
        bool takesBack = true;
    };

    explicit CleanUpReviewList(List list, QWidget* parent = nullptr);

    // An operation of the daily-overview service, which serves every clean-up list.
    template <class Method>
    static strandkit::DelegateInvoker::Operation dailyOverview(Method method) {
        return bindOperation(ServiceLocator::getInstance()->dailyOverviewServices, method);
    }
    static QVariant hospital();

    static Setup setupOf(const List& list);
};
