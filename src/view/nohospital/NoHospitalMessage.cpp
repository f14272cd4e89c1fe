/*
 * Shows a notice with a link, a check box and a Close button. showOver() pushes it onto the
 * asker's navigator in a delayed call, the link opens the address made from the deployment
 * settings, and close() stores the user's choice in the model before it pops the view. Leaving
 * without close() stores nothing.
 */
#include "view/nohospital/NoHospitalMessage.h"

#include "helper/component/LinkOpener.h"
#include "model/ModelLocator.h"
#include "platform/config/DeploymentSettings.h"
#include "toolkit/CallLater.h"
#include "toolkit/Density.h"
#include "toolkit/ViewNavigator.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

NoHospitalMessage::NoHospitalMessage(QWidget* parent)
    : toolkit::View(parent)
    , m_container(new QFrame(this))
    , m_richTxt(new QLabel(m_container))
    , m_chShow(new QCheckBox(tr("Do not show this message again"), m_container))
    , m_buttonContent(new QWidget(m_container))
    , m_btnClose(new QPushButton(tr("Close"), m_buttonContent)) {
    setTitle(tr("Orv's Message"));
    setTabBarVisible(false);
    m_container->setObjectName(QStringLiteral("container"));
    m_richTxt->setObjectName(QStringLiteral("richTxt"));
    m_chShow->setObjectName(QStringLiteral("chShow"));
    m_buttonContent->setObjectName(QStringLiteral("buttonContent"));
    m_btnClose->setObjectName(QStringLiteral("btnClose"));

    m_richTxt->setWordWrap(true);
    m_richTxt->setTextFormat(Qt::RichText);
    // The href is only a marker that makes the words clickable: the handler below ignores it and
    // works out the address itself. A translation has to keep the tag, or there is nothing to
    // click.
    m_richTxt->setText(tr("Your account is not linked to a hospital of your own. To work with your "
                          "hospital's data, see <a href=\"desktop\">Teluma Desktop</a>."));
    connect(m_richTxt, &QLabel::linkActivated, this,
            [] { LinkOpener::open(desktopPageAddress()); });
    connect(m_btnClose, &QPushButton::clicked, this, &NoHospitalMessage::close);

    auto* buttons = new QHBoxLayout(m_buttonContent);
    buttons->addStretch(1);
    buttons->addWidget(m_btnClose);
    auto* inner = new QVBoxLayout(m_container);
    // With border weights of 4, 6 and 8 the margins come to 14, 16 and 18.
    const int border = getBorderWeight();
    inner->setContentsMargins(border + 10, border + 10, border + 10, border + 10);
    inner->addWidget(m_richTxt);
    inner->addWidget(m_chShow);
    inner->addWidget(m_buttonContent);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_container);
    column->addStretch(1);
}

int NoHospitalMessage::getBorderWeight() {
    return toolkit::Density::pick(4, 6, 8);
}

QString NoHospitalMessage::desktopPageAddress() {
    // Trimming comes before the test, so a setting of blanks alone counts as unset. An unset one
    // gives an empty address and not the bare page path.
    const QString base = DeploymentSettings::instance().text(MakerWebAddressKey).trimmed();
    return base.isEmpty() ? QString() : base + DesktopPagePath;
}

void NoHospitalMessage::showOver(toolkit::View* asker) {
    // By the time the delayed call runs, the asker may be destroyed or have no navigator. The
    // QPointer shows the first, and the navigator is looked up only then to cover the second.
    QPointer<toolkit::View> view(asker);
    toolkit::CallLater::call(asker, [view] {
        if (view && view->navigator())
            view->navigator()->pushView<NoHospitalMessage>();
    });
}

void NoHospitalMessage::close() {
    // The model's flag says whether to show the notice, so it is the opposite of the box: ticked
    // stores false. It is stored before the pop, while the box certainly still exists.
    ModelLocator::getInstance()->setisShowNonHospitalMessage(!m_chShow->isChecked());
    if (navigator())
        navigator()->popView();
}
