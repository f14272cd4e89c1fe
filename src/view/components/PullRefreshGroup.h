#pragma once

#include <QVariantAnimation>
#include <QWidget>

#include <functional>

class QLabel;
class PagedListController;
namespace toolkit {
class ListView;
}

// The pull-to-refresh header that hangs above a list while it is pulled down past its top.
//
// attach() drives it for a list the one way every list screen does: on each scroll step with
// p the position (negative while pulled), h the header's height and t = 10 x dpi / 160
// (whole pixels), the header shows at y = -p - (h + t) while p < -t, saying "Release to
// refesh..." beyond h + 2t and "Pull down to refresh..." before; lifting the finger beyond
// h + 2t hides it and calls the screen's reload.
class PullRefreshGroup : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)

public:
    static constexpr int PULL_STATE = 0;
    static constexpr int RELEASE_STATE = 1;

    explicit PullRefreshGroup(QWidget* parent = nullptr);

    QString message() const { return m_message; }
    void setMessage(const QString& message);
    void setMessageState(int state, const QString& text = {});
    // The arrow's angle in degrees (the rotate effect's target once it has played).
    double arrowAngle() const { return m_angle; }
    double targetAngle() const { return m_targetAngle; }

    void attach(toolkit::ListView* list, std::function<void()> reload);
    // A header over the paged list whose pull asks the server for page 1 anew.
    static PullRefreshGroup* attachTo(PagedListController* paging);
    // The distance in pixels used by the thresholds.
    static int threshold();

signals:
    void messageChanged(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void followScroll(double position);
    void listReleased();
    void drawArrow();

    QLabel* m_arrowImage;
    QLabel* m_loadText;
    QVariantAnimation m_rotateEff;
    QString m_message;
    double m_angle = 0;
    double m_targetAngle = 0;
    toolkit::ListView* m_list = nullptr;
    std::function<void()> m_reload;
};
