/*
 * Builds the row for one review site as a private widget, which the public class hands to its
 * generic base as the component. A row arrives through the `data` property: setData keeps it,
 * fills in the name and logo, and enables each link only when an address can be made for it. The
 * click handlers work out the address again from the kept row with the same two static functions,
 * so the test that enables a link and the address it opens agree.
 */
#include "view/halverns/review/ClaimYourBusinessRenderer.h"

#include "helper/component/LinkOpener.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/AsyncImage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
class ClaimYourBussinesItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    ClaimYourBussinesItemRenderer()
        : m_logo(new toolkit::AsyncImage(this))
        , m_lblName(new QLabel(this))
        , m_lnkHomePage(new QPushButton(tr("Visit the review site"), this))
        , m_lnkClaimHelp(new QPushButton(tr("How to claim your business"), this)) {
        m_logo->setObjectName(QStringLiteral("sourceLogo"));
        m_logo->setFixedSize(96, 48);
        m_lblName->setObjectName(QStringLiteral("lblName"));
        m_lblName->setProperty("styleName", QStringLiteral("name"));
        // Server text is shown literally, so a name with "<b>" in it is not read as markup.
        m_lblName->setTextFormat(Qt::PlainText);
        m_lnkHomePage->setObjectName(QStringLiteral("lnkHomePage"));
        m_lnkClaimHelp->setObjectName(QStringLiteral("lnkClaimHelp"));
        for (QPushButton* link : {m_lnkHomePage, m_lnkClaimHelp}) {
            link->setProperty("styleName", QStringLiteral("link"));
            link->setCursor(Qt::PointingHandCursor);
        }
        auto* links = new QVBoxLayout;
        links->setSpacing(0);
        links->addWidget(m_lblName);
        links->addWidget(m_lnkHomePage, 0, Qt::AlignLeft);
        links->addWidget(m_lnkClaimHelp, 0, Qt::AlignLeft);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(5);
        row->addWidget(m_logo, 0, Qt::AlignVCenter);
        row->addSpacing(10);
        row->addLayout(links, 1);
        // Reads m_data at the time of the click, so a link follows the row set last, not the one
        // present when it was connected.
        connect(m_lnkHomePage, &QPushButton::clicked, this, [this] {
            LinkOpener::openWeb(ClaimYourBusinessRenderer::homePageAddress(m_data));
        });
        connect(m_lnkClaimHelp, &QPushButton::clicked, this,
                [this] { LinkOpener::openWeb(ClaimYourBusinessRenderer::helpAddress(m_data)); });
    }

    QVariant data() const { return m_data; }
    void setData(const QVariant& data) {
        m_data = data;
        m_lblName->setText(Record::from(data).value(QStringLiteral("DisplayName")).toString());
        const QUrl logo(Record::from(data).value(QStringLiteral("url")).toString());
        // Pictures only from the web.
        const bool web = logo.isValid() && (logo.scheme() == QLatin1String("http") ||
                                            logo.scheme() == QLatin1String("https"));
        m_logo->setSource(web ? logo.toString() : QString());
        m_lnkHomePage->setEnabled(!ClaimYourBusinessRenderer::homePageAddress(data).isEmpty());
        m_lnkClaimHelp->setEnabled(!ClaimYourBusinessRenderer::helpAddress(data).isEmpty());
    }

private:
    QVariant m_data;
    toolkit::AsyncImage* m_logo;
    QLabel* m_lblName;
    QPushButton* m_lnkHomePage;
    QPushButton* m_lnkClaimHelp;
};
} // namespace

ClaimYourBusinessRenderer::ClaimYourBusinessRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new ClaimYourBussinesItemRenderer, 30);
}

// Trimming comes first, so a `HomePage` of blanks alone counts as none and leaves the link
// disabled.
QString ClaimYourBusinessRenderer::homePageAddress(const QVariant& row) {
    const QString page = Record::from(row).value(QStringLiteral("HomePage")).toString().trimmed();
    return page.isEmpty() ? QString() : LinkOpener::webAddress(page);
}

// Empty when the help site or the row's code is missing, which disables the link. The code is
// percent-encoded so that it cannot add path parts: "a/b" becomes "a%2Fb".
QString ClaimYourBusinessRenderer::helpAddress(const QVariant& row) {
    const QString site = ModelLocator::REPUTATION_HELP_URL();
    const QString code = Record::from(row).value(QStringLiteral("CodeName")).toString();
    if (site.isEmpty() || code.isEmpty())
        return {};
    return site + QStringLiteral("/orvx/Reputation_Management/") +
           QString::fromLatin1(QUrl::toPercentEncoding(code)) + QStringLiteral(".html");
}

#include "ClaimYourBusinessRenderer.moc"
