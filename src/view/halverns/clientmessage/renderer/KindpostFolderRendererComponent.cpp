/*
 * Draws one mail folder as a row with picture, title, count badge and arrow. The constructor sets
 * up what stays the same, and setData sets everything that depends on the folder, so one row can
 * show different folders in turn.
 */
#include "view/halverns/clientmessage/renderer/KindpostFolderRendererComponent.h"

#include "helper/DisplayText.h"
#include "helper/SkinPictures.h"
#include "helper/converter/ConverterRows.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

KindpostFolderRendererComponent::KindpostFolderRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_icon(new QLabel(this))
    , m_title(new QLabel(this))
    , m_badge(new QLabel(this))
    , m_arrow(new QLabel(this)) {
    setObjectName(QStringLiteral("kindpostFolderRow"));
    m_icon->setObjectName(QStringLiteral("imgFolder"));
    m_title->setObjectName(QStringLiteral("lblTitle"));
    // Markup in a folder's title is shown as characters, not rendered.
    m_title->setTextFormat(Qt::PlainText);
    m_badge->setObjectName(QStringLiteral("lblNewCount"));
    m_badge->setTextFormat(Qt::PlainText);
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->setMinimumSize(toolkit::Density::scaled(24), toolkit::Density::scaled(24));
    m_arrow->setObjectName(QStringLiteral("imgArrow"));
    m_icon->setPixmap(
        toolkit::Picture::load(SkinPictures::path("folder"), toolkit::Density::pick(32, 48, 64)));
    m_arrow->setPixmap(ImageProxy::arrowBlue());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_icon);
    row->addWidget(m_title, 1);
    row->addWidget(m_badge);
    row->addWidget(m_arrow);
}

void KindpostFolderRendererComponent::setData(const QVariant& data) {
    m_data = data;
    const Record folder = Record::from(data);
    m_title->setText(
        DisplayText::of(folder.value(QStringLiteral("Title")), DisplayText::Breaks::Blanks));
    const QVariant count = folder.value(QStringLiteral("NewCount"));
    m_badge->setText(ConverterRows::text(count));
    // A count of 3 shows the badge, while 0 hides it.
    m_badge->setVisible(ConverterRows::number(count) > 0);
    const bool child = folder.value(QStringLiteral("isChild")).toBool();
    // Qt does not restyle a widget when a dynamic property changes, so the style is applied again,
    // and only on a real change. An unset property reads as false.
    if (property("child").toBool() != child) {
        setProperty("child", child);
        style()->unpolish(this);
        style()->polish(this);
    }
    // Written for top-level folders too, which resets a row that showed a child before.
    layout()->setContentsMargins(child ? toolkit::Density::scaled(24) : 0, 0, 0, 0);
}
