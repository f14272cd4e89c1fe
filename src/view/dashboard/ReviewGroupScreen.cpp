#include "view/dashboard/ReviewGroupScreen.h"

#include "helper/viewerbase/GroupDetail.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ReviewGroupScreen::ReviewGroupScreen(const QString& title, toolkit::ListView::RendererFactory rows,
                                     const QString& itemsField, QWidget* parent)
    : ViewBase(parent)
    , m_itemsField(itemsField)
    , m_list(new toolkit::ListView(this))
    , m_btShow(new QPushButton(tr("Show Reviewed"), this))
    , m_btContainer(new QWidget(this))
    , m_btnMark(new QPushButton(tr("Mark Reviewed"), m_btContainer))
    , m_btnUnmark(new QPushButton(tr("Unmark Reviewed"), m_btContainer)) {
    setTitle(title);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRendererFactory(std::move(rows));
    m_btShow->setObjectName(QStringLiteral("btShow"));
    m_btContainer->setObjectName(QStringLiteral("btContainer"));
    m_btnMark->setObjectName(QStringLiteral("btnMark"));
    m_btnUnmark->setObjectName(QStringLiteral("btnUnmark"));
    auto* strip = new QHBoxLayout(m_btContainer);
    strip->addWidget(m_btnMark);
    strip->addWidget(m_btnUnmark);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_btShow);
    column->addWidget(m_list, 1);
    column->addWidget(m_btContainer);

    m_group = new GroupDetail(this, m_list, m_btShow, m_btContainer);
    m_hospital = new HospitalSwitchGuard(
        this, [] {}, HospitalSwitchGuard::OnSwitch::Close);
    m_group->marker()->setGuard(m_hospital);
    connect(m_group, &GroupDetail::showAllChanged, this, [this](bool all) {
        m_btShow->setText(all ? tr("Hide Reviewed") : tr("Show Reviewed"));
    });
    RecordLinks::attach(this, m_list);
}

std::function<bool(const QVariant&)> ReviewGroupScreen::inStatus(const QString& status) {
    return [status](const QVariant& item) {
        return Record::from(item).value(QStringLiteral("Status")).toString() == status;
    };
}

void ReviewGroupScreen::setMarks(ReviewMarker::Mark mark, ReviewMarker::Mark unmark) {
    mark.accepted = m_group->goBackWith(QVariant());
    unmark.accepted = mark.accepted;
    m_group->marker()->addMark(m_btnMark, std::move(mark));
    m_group->marker()->addMark(m_btnUnmark, std::move(unmark));
}

void ReviewGroupScreen::creationComplete() {
    m_hospital->stamp();
    m_group->setItems(Record::from(data()).value(m_itemsField).toList());
}
