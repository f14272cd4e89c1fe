/*
 * Lists the menu entries that the model holds for the More screen and opens the one tapped. A tap
 * turns the row's id into a view name, checks that the name is registered, marks the tab in the
 * model's shared navIsMoreContent map and then pushes the view. The bar button and the back key
 * both leave through btnMore_clickHandler(). The model's menu is read once, in the constructor.
 */
#include "view/more/More.h"

#include "helper/SkinPictures.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/MenuScreen.h"
#include "model/ConfigurationModel.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/Density.h"
#include "toolkit/EmptyNotice.h"
#include "toolkit/Event.h"
#include "toolkit/ListView.h"
#include "toolkit/Picture.h"
#include "toolkit/ViewNavigator.h"
#include "toolkit/ViewRegistry.h"
#include "view/more/MenuIcons.h"
#include "view/more/MenuRowRenderer.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {
toolkit::Transition slideLeft() {
    return toolkit::Transition::slide(toolkit::Transition::Direction::Left);
}
} // namespace

More::More(QWidget* parent)
    : toolkit::View(parent)
    , m_btnMore(new QToolButton(this))
    , m_rows(new toolkit::ArrayCollection(ModelLocator::getInstance()->moreMenu(), this))
    , m_list(new toolkit::ListView(this)) {
    setTitle(tr("More"));
    // Its entries are no part of the tab it was opened on: that tab is not lit over them.
    setLeavesTab(true);
    m_btnMore->setObjectName(QStringLiteral("btnMore"));
    const int side = toolkit::Density::pick(24, 32, 42);
    m_btnMore->setIcon(QIcon(toolkit::Picture::load(SkinPictures::path("line_strip"), side)));
    m_btnMore->setIconSize(QSize(side, side));
    m_btnMore->setToolTip(tr("Back"));
    connect(m_btnMore, &QToolButton::clicked, this, &More::btnMore_clickHandler);
    // The button that opened the list closes it, where it was pressed: at the bar's left.
    setNavigationContent({m_btnMore});
    setActionContent({});

    m_list->setObjectName(QStringLiteral("list"));
    // The picture function receives the whole row, so it takes the `icon` field out itself before
    // MenuIcons draws it.
    m_list->setItemRendererFactory([] {
        return new MenuRowRenderer(MenuRowRenderer::Plain, [](const QVariant& row, int size) {
            return MenuIcons::picture(Record::from(row).value(QStringLiteral("icon")), size);
        });
    });
    m_list->setDataProvider(m_rows);
    // A member permitted no further entries sees why the list is empty.
    toolkit::EmptyNotice::attach(m_list, tr("Nothing here is available to you at this hospital."));
    // Only the index is passed on; the handler reads the row again from m_rows, so m_rows has to
    // stay the list's data provider.
    connect(m_list, &toolkit::ListView::itemClicked, this,
            [this](int index, const QVariant&) { list_clickHandler(index); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list);
}

// A negative index or a missing navigator ends the tap silently, while an entry whose view is not
// registered tells the user so.
void More::list_clickHandler(int selectedIndex) {
    if (selectedIndex < 0 || !navigator())
        return;
    const int id =
        Record::from(m_rows->getItemAt(selectedIndex)).value(QStringLiteral("id")).toInt();
    const QString name = ConfigurationModel::viewNameById(id);
    if (!toolkit::ViewRegistry::contains(name)) {
        Alert::show(MenuScreen::notAvailableText(), QStringLiteral("Information"));
        return;
    }
    // Marked only after the registry check, so that a refused entry leaves the tab unmarked.
    setStateMoreNavigation();
    navigator()->pushView(name, {}, slideLeft());
}

void More::setStateMoreNavigation() {
    const toolkit::ApplicationFrame* frame = toolkit::ApplicationFrame::current();
    if (!frame)
        return;
    // The selected tab is the fallback; a tab whose navigator holds this view takes precedence.
    // With tab 0 selected and this view in navigator 2, the key becomes "nav2".
    int tab = frame->selectedIndex();
    for (int i = 0; i < frame->navigatorCount(); ++i) {
        if (frame->navigatorAt(i) == navigator())
            tab = i;
    }
    ModelLocator* model = ModelLocator::getInstance();
    // This is a local copy, so the new mark counts only once the setter hands the map back.
    // Starting from the current map keeps the marks of the other tabs.
    QVariantMap marks = model->navIsMoreContent();
    marks.insert(QStringLiteral("nav%1").arg(tab), true);
    model->setnavIsMoreContent(marks);
}

void More::btnMore_clickHandler() {
    if (navigator())
        navigator()->popView(slideLeft());
}

// The event is stopped and its default prevented because this screen does the popping itself, with
// the same slide as the button. Without a navigator the key is still consumed and nothing else
// happens.
void More::backKey(toolkit::Event& event) {
    event.preventDefault();
    event.stopPropagation();
    btnMore_clickHandler();
}
