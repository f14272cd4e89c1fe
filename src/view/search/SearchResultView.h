#pragma once

#include "helper/viewerbase/ViewBase.h"
#include "toolkit/ArrayCollection.h"

#include <QPointer>

class MultiSelectComponent;
namespace toolkit {
class ListView;
}

// The rows of one search ({result: the form's filtered rows (a collection, or a list the
// screen filters), filter, type}): a filter field
// over the entries of the search's type, and links to the client and patient records and to
// a lab test's results. The screen stays alive under what it opens.
class SearchResultView : public ViewBase {
    Q_OBJECT

public:
    explicit SearchResultView(QWidget* parent = nullptr);

    // The data handed over by the search form.
    static QVariant dataFor(toolkit::ArrayCollection* result, const QString& filter,
                            const QString& type);

    toolkit::ArrayCollection* result() const { return m_result; }

protected:
    void activate() override;

private:
    void picked(const QVariant& entry);
    void selectEntry(const QString& key);

    QPointer<toolkit::ArrayCollection> m_result;
    toolkit::ArrayCollection* m_entries;
    MultiSelectComponent* m_cbOption;
    toolkit::ListView* m_list;
    QString m_filter;
    bool m_started = false;
};
