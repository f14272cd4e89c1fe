#pragma once

#include <QObject>
#include <QVariantList>

namespace strandkit {
class DelegateInvoker;
class ParalelTask;
class ResourceLoader;
class Task;
} // namespace strandkit

class RetryButton;
class QWidget;

// What a reputation screen loads together when it opens: the hospital's review sources and,
// as the screen asks, the summaries, the sync log of all sources and the logo file, as one
// parallel task. Once all have answered the sources are joined (ReviewSources) and `joined`
// delivers the rows in the order the server sent them.
//
// The logo file only gives pictures and colours: when it cannot be fetched the sources are
// joined without them. A failed or refused server load clears the busy state, says what
// failed and shows the screen's "Try again" (`retryButton`), which loads everything again.
//
//   m_load = new ReviewSourceLoad(this, ReviewSourceLoad::Summaries | ReviewSourceLoad::LogoFile,
//                                 ReviewSources::Dict | ReviewSources::Totals, tr("Loading ..."));
//   connect(m_load, &ReviewSourceLoad::joined, this, &Screen::showRows);
//   m_load->execute();
class ReviewSourceLoad : public QObject {
    Q_OBJECT

public:
    enum Load { Summaries = 1, SyncLog = 2, LogoFile = 4 };

    ReviewSourceLoad(QWidget* screen, int loads, int fields, const QString& what);

    strandkit::ParalelTask* parTask() const { return m_parTask; }
    strandkit::DelegateInvoker* getEngineHosp() const { return m_getEngineHosp; }
    strandkit::DelegateInvoker* getreviewed() const { return m_getreviewed; }
    strandkit::DelegateInvoker* getLogSource() const { return m_getLogSource; }
    strandkit::ResourceLoader* diImageLogo() const { return m_diImageLogo; }
    QString urlLogo() const { return m_urlLogo; }
    RetryButton* retryButton() const { return m_retry; }
    bool isLoading() const { return m_loading; }

    // Sets the addresses and arguments from the model and runs the loads.
    void execute();

signals:
    void started();
    void joined(const QVariantList& rows);
    // After the failure was reported.
    void failed();

private:
    void parTask_completeHandler();
    void fail(const QString& reason);

    QWidget* m_screen;
    int m_fields;
    QString m_what;
    strandkit::ParalelTask* m_parTask;
    strandkit::DelegateInvoker* m_getEngineHosp;
    strandkit::DelegateInvoker* m_getreviewed = nullptr;
    strandkit::DelegateInvoker* m_getLogSource = nullptr;
    strandkit::ResourceLoader* m_diImageLogo = nullptr;
    strandkit::Task* m_logoFile = nullptr;
    RetryButton* m_retry;
    QString m_urlLogo;
    bool m_loading = false;
};
