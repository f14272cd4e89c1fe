/*
 * Draws a pull-down header and drives it from a list's scroll position. After attach(), each
 * scroll step runs followScroll, which places the header and picks its state; setMessageState then
 * sets the text and turns the arrow through an animation. Letting go of the list runs
 * listReleased, which compares the position with the same limit and calls the stored reload
 * function. Both handlers rely on the height that attach() gives the header.
 */
#include "view/components/PullRefreshGroup.h"

#include "helper/viewerbase/PagedListController.h"
#include "toolkit/Density.h"
#include "toolkit/ListView.h"
#include "toolkit/Picture.h"
#include "view/skin/SkinAssets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTransform>
#include <QVBoxLayout>

PullRefreshGroup::PullRefreshGroup(QWidget* parent)
    : QWidget(parent)
    , m_arrowImage(new QLabel(this))
    , m_loadText(new QLabel(this)) {
    setObjectName(QStringLiteral("pullRefreshGroup"));
    m_arrowImage->setObjectName(QStringLiteral("arrowImage"));
    m_loadText->setObjectName(QStringLiteral("loadText"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 4, 10, 4);
    row->addStretch(1);
    row->addWidget(m_arrowImage);
    auto* texts = new QVBoxLayout;
    texts->addWidget(m_loadText);
    row->addLayout(texts);
    row->addStretch(1);
    m_rotateEff.setDuration(200);
    connect(&m_rotateEff, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_angle = value.toDouble();
        drawArrow();
    });
    drawArrow();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    hide();
}

// Scroll steps call this repeatedly with the same text, so the early return keeps messageChanged
// to real changes.
void PullRefreshGroup::setMessage(const QString& message) {
    if (m_message == message)
        return;
    m_message = message;
    m_loadText->setText(message);
    emit messageChanged(message);
}

void PullRefreshGroup::setMessageState(int state, const QString& text) {
    const bool pull = state == PULL_STATE;
    m_targetAngle = pull ? -180 : 0;
    // A turn already heading for this target is left to finish, as restarting it on each scroll
    // step would hold it back. A turn reversed halfway, say at -90, starts again from -90 and not
    // from the far end.
    if (m_angle != m_targetAngle && m_rotateEff.endValue().toDouble() != m_targetAngle) {
        m_rotateEff.stop();
        m_rotateEff.setStartValue(m_angle);
        m_rotateEff.setEndValue(m_targetAngle);
        m_rotateEff.start();
    }
    if (!text.isEmpty())
        setMessage(text);
    else
        setMessage(pull ? QStringLiteral("Release to refesh...")
                        : QStringLiteral("Pull down to refresh..."));
}

int PullRefreshGroup::threshold() {
    return toolkit::Density::scaled(10);
}

PullRefreshGroup* PullRefreshGroup::attachTo(PagedListController* paging) {
    // The list is the parent just until attach() moves the header to the list's viewport. The
    // reload function holds paging by pointer, so paging must live as long as the header can be
    // pulled.
    auto* header = new PullRefreshGroup(paging->list());
    header->attach(paging->list(), [paging] { paging->refreshFromServer(); });
    return header;
}

void PullRefreshGroup::attach(toolkit::ListView* list, std::function<void()> reload) {
    m_list = list;
    m_reload = std::move(reload);
    setParent(list->viewport());
    resize(list->viewport()->width(), sizeHint().height());
    hide();
    connect(list, &toolkit::ListView::verticalScrollPositionChanged, this,
            &PullRefreshGroup::followScroll);
    connect(list, &toolkit::ListView::released, this, &PullRefreshGroup::listReleased);
}

void PullRefreshGroup::followScroll(double p) {
    const int t = threshold();
    const int h = height();
    if (p < -t) {
        // Done once per pull, when the header appears: the viewport may have changed its width
        // since the last time, and raise() puts the header above its siblings.
        if (isHidden()) {
            resize(m_list ? m_list->viewport()->width() : width(), height());
            show();
            raise();
        }
        // With h = 40 and t = 10, p = -30 gives y = -20, so half the header shows; p = -50 gives y
        // = 0, and below p = -60 the state changes to PULL_STATE.
        move(0, int(-p - (h + t)));
        setMessageState(p < -(h + 2 * t) ? PULL_STATE : RELEASE_STATE);
    } else {
        hide();
    }
}

void PullRefreshGroup::listReleased() {
    if (!m_list)
        return;
    const double p = m_list->verticalScrollPosition();
    if (p < -(height() + 2 * threshold())) {
        hide();
        if (m_reload)
            m_reload();
    }
}

void PullRefreshGroup::paintEvent(QPaintEvent*) {
    // Filling the background keeps whatever lies under the header from showing through.
    QPainter(this).fillRect(rect(), palette().window());
}

void PullRefreshGroup::drawArrow() {
    const int side = toolkit::Density::pick(40, 60, 80);
    const QPixmap arrow = toolkit::Picture::load(SkinAssets::path("pull_arrow"), side);
    QPixmap turned(arrow.size());
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moving the origin to the centre and back makes the arrow turn about its middle instead of
    // its top left corner. The canvas keeps the arrow's size, so corners that swing outside it
    // during a turn are cut off.
    painter.translate(side / 2.0, side / 2.0);
    painter.rotate(m_angle);
    painter.translate(-side / 2.0, -side / 2.0);
    painter.drawPixmap(0, 0, arrow);
    // Painting has to end before the pixmap is handed to the label.
    painter.end();
    m_arrowImage->setPixmap(turned);
}
