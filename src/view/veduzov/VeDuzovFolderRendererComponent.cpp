/*
 * Draws one row of a folder or bookmark list and turns its gestures into bubbling events.
 * setData() fills the labels from the record, and showState() picks the visible buttons from the
 * record's `state`. A swipe flips that state in the record itself, so the look survives when the
 * widget is given another row and later gets this one back. Both buttons lead to onAction(), which
 * opens the action menu for a folder and bubbles an edit event for a bookmark.
 */
#include "view/veduzov/VeDuzovFolderRendererComponent.h"

#include "helper/SkinPictures.h"
#include "helper/veduzov/FolderNode.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "toolkit/Events.h"
#include "toolkit/HorizontalSwipe.h"
#include "toolkit/Picture.h"
#include "view/veduzov/FolderActionMenu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {
const QString kState = QStringLiteral("state");
const QString kMenu = QStringLiteral("menu");
const QString kDefault = QStringLiteral("default");
} // namespace

VeDuzovFolderRendererComponent::VeDuzovFolderRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_icon(new QLabel(this))
    , m_name(new QLabel(this))
    , m_arrow(new QLabel(this))
    , m_action(new QToolButton(this))
    , m_edit(new QToolButton(this)) {
    setObjectName(QStringLiteral("folderRow"));
    m_name->setObjectName(QStringLiteral("lblName"));
    // Names are shown literally; with automatic format detection, a name containing tags could be
    // rendered as rich text.
    m_name->setTextFormat(Qt::PlainText);
    m_name->setWordWrap(true);
    m_arrow->setObjectName(QStringLiteral("imgArrow"));
    const int side = toolkit::Density::scaled(24);
    m_arrow->setPixmap(ImageProxy::arrowBlue());
    // Both looks keep one height, so swiping never leaves the row measured for the other.
    m_arrow->setMinimumHeight(toolkit::Density::scaled(48));
    m_arrow->setAlignment(Qt::AlignCenter);
    m_action->setObjectName(QStringLiteral("btnAction"));
    m_action->setText(tr("Edit"));
    m_action->setMinimumSize(toolkit::Density::scaled(64), toolkit::Density::scaled(48));
    m_edit->setObjectName(QStringLiteral("btnEdit"));
    m_edit->setText(tr("Edit"));
    m_edit->setMinimumSize(toolkit::Density::scaled(48), toolkit::Density::scaled(48));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_icon);
    row->addWidget(m_name, 1);
    row->addWidget(m_edit);
    row->addWidget(m_arrow);
    row->addWidget(m_action);
    connect(new toolkit::HorizontalSwipe(this), &toolkit::HorizontalSwipe::swiped, this,
            &VeDuzovFolderRendererComponent::onSwipe);
    connect(m_action, &QToolButton::clicked, this, &VeDuzovFolderRendererComponent::onAction);
    connect(m_edit, &QToolButton::clicked, this, &VeDuzovFolderRendererComponent::onAction);
    showState();
}

void VeDuzovFolderRendererComponent::setData(const QVariant& data) {
    m_data = data;
    const Record row = Record::from(data);
    const bool isFolder = FolderNode::isSet(row, QStringLiteral("isFolder"));
    m_name->setText(
        row.value(isFolder ? QStringLiteral("name") : QStringLiteral("FolderName")).toString());
    const int side = toolkit::Density::scaled(32);
    m_icon->setPixmap(
        toolkit::Picture::load(SkinPictures::path(isFolder ? "folder" : "note_sheet"), side));
    // The widget may have shown another record before, so the buttons are set again from the new
    // record's state.
    showState();
    emit dataChanged();
}

QString VeDuzovFolderRendererComponent::state() const {
    // Anything other than "menu" counts as default, including a missing state or data that is no
    // record.
    return Record::from(m_data).value(kState).toString() == kMenu ? kMenu : kDefault;
}

QSize VeDuzovFolderRendererComponent::sizeHint() const {
    // The row is at least 48 scaled units high, the same minimum as its buttons, and grows when a
    // wrapped name needs more.
    return {QWidget::sizeHint().width(),
            qMax(QWidget::sizeHint().height(), toolkit::Density::scaled(48))};
}

void VeDuzovFolderRendererComponent::onSwipe() {
    Record row = Record::from(m_data);
    if (!Record::isRecord(m_data))
        return;
    if (!editable())
        return;
    // Written to the shared record and not to a member of the widget; showState() then reads it
    // back through state().
    row.set(kState, state() == kMenu ? kDefault : kMenu);
    showState();
}

void VeDuzovFolderRendererComponent::onAction() {
    // A copy, so the event still carries the row that was pressed if this widget is given other
    // data meanwhile.
    const QVariant row = m_data;
    if (FolderNode::isSet(Record::from(row), QStringLiteral("isFolder"))) {
        // The list may delete this widget while the menu is open, and the guarded pointer then
        // turns the answer into a no-op.
        QPointer<VeDuzovFolderRendererComponent> self(this);
        FolderActionMenu::show(row, [self](toolkit::PopUpCloseEvent& event) {
            if (self)
                toolkit::Events::bubble(self, QStringLiteral("menuClick"), event.data);
        });
        return;
    }
    toolkit::Events::bubble(this, QStringLiteral("editBookmarkClick"), row);
}

bool VeDuzovFolderRendererComponent::editable() const {
    // Sub-folders (isMain false) and bookmarks (isFolder false); an absent flag is no false,
    // so no root is.
    const Record row = Record::from(m_data);
    return Record::isRecord(m_data) && (FolderNode::isCleared(row, QStringLiteral("isMain")) ||
                                        FolderNode::isCleared(row, QStringLiteral("isFolder")));
}

void VeDuzovFolderRendererComponent::showState() {
    const bool menu = state() == kMenu;
    m_arrow->setVisible(!menu);
    m_action->setVisible(menu);
    // In the menu look m_action takes over, so at most one of the two edit buttons is visible.
    m_edit->setVisible(!menu && editable());
    setProperty("rowState", menu ? kMenu : kDefault);
}
