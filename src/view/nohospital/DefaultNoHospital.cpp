/*
 * Shows a fixed list of links and opens the one tapped. links() builds the rows with the local
 * link() helper, a collection feeds them to the list, and a tap goes through addressOf() to
 * LinkOpener. Activating the view also regenerates the More menu.
 */
#include "view/nohospital/DefaultNoHospital.h"

#include "helper/component/LinkOpener.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "toolkit/Picture.h"
#include "view/more/MenuRowRenderer.h"

#include <QVBoxLayout>

namespace {
// The keys have to match their readers: MenuRowRenderer shows `label` unless told otherwise, and
// addressOf() reads `link`.
QVariant link(const QString& label, int id, const QString& path) {
    Record row;
    row.set(QStringLiteral("label"), label);
    row.set(QStringLiteral("id"), id);
    row.set(QStringLiteral("link"), path);
    row.set(QStringLiteral("icon"), QString());
    return QVariant::fromValue(row);
}
} // namespace

DefaultNoHospital::DefaultNoHospital(QWidget* parent)
    : ViewBase(parent)
    , m_veduzovList(new toolkit::ArrayCollection(links(), this))
    , m_list(new toolkit::ListView(this)) {
    setTitle(tr("Orv Navigation"));
    m_list->setObjectName(QStringLiteral("list"));
    // Every row shows the network's icon, whatever its own icon field holds.
    m_list->setItemRendererFactory([] {
        return new MenuRowRenderer(MenuRowRenderer::Plain, [](const QVariant&, int size) {
            return toolkit::Picture::load(QStringLiteral(":/icons/link.svg"), size);
        });
    });
    m_list->setDataProvider(m_veduzovList);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list);
    // The handler captures nothing, as addressOf() is static; passing `this` as context ends the
    // connection together with the view.
    connect(m_list, &toolkit::ListView::itemClicked, this, [](int index, const QVariant& row) {
        if (index >= 0)
            LinkOpener::open(addressOf(row));
    });
}

QVariantList DefaultNoHospital::links() {
    return {link(QStringLiteral("Front Page"), 1, QStringLiteral("/Members/")),
            link(QStringLiteral("Message Boards"), 2, QStringLiteral("/Members/Boards/")),
            link(QStringLiteral("Search"), 3, QStringLiteral("/Members/SearchRedirect/")),
            link(QStringLiteral("Rounds"), 4, QStringLiteral("/Members/Rounds/")),
            link(QStringLiteral("Library"), 5, QStringLiteral("/Members/Library/")),
            link(QStringLiteral("CE"), 6, QStringLiteral("/CE/")),
            link(QStringLiteral("Password Vault"), 7,
                 QStringLiteral("/Members/Tools/Teluma.plx?SAId=1&Page=PasswordVault&Random=146820"
                                "&force=1"))};
}

// The address is read at each call, so a changed one applies from the next tap. The paths in
// links() begin with a slash: "/CE/" is appended as it stands, and an address ending in a slash
// would give two in a row.
QString DefaultNoHospital::addressOf(const QVariant& row) {
    return ModelLocator::getInstance()->ORV_SERVICE_URL() +
           Record::from(row).value(QStringLiteral("link")).toString();
}

// The menu is regenerated each time this runs, not once in the constructor.
void DefaultNoHospital::activate() {
    generateMoreMenu();
}
