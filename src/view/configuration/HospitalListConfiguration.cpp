/*
 * Shows the model's hospitals as a single-choice list and writes the confirmed choice back to the
 * model and the saved user configuration. The current choice is kept as the Selected mark in the
 * hospital entries themselves, which the model shares with this pop-up. init() marks the hospital
 * in use, list_clickHandler moves the mark, and ok_clicked turns it into the new HOSPITAL_KEY.
 * Because a tap changes shared entries at once, cancel_clicked has to put the marks back. Both
 * endings call the handler first and close afterwards.
 */
#include "view/configuration/HospitalListConfiguration.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "helper/alert/Alert.h"
#include "model/ConfigurationModel.h"
#include "model/ModelLocator.h"
#include "model/UserConfigurationModel.h"
#include "model/UserDataVo.h"
#include "model/VetPortabilityHospital.h"
#include "strandkit/utils/SimpleConfigration.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/Density.h"
#include "toolkit/ListView.h"

namespace {
// Gives null when the value holds no hospital object, which the callers check for.
VetPortabilityHospital* hospitalOf(const QVariant& data) {
    return qobject_cast<VetPortabilityHospital*>(data.value<QObject*>());
}
} // namespace

HospitalItemRenderer::HospitalItemRenderer(QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each button is the only one under its parent, so Qt's automatic exclusion does not link the
    // rows; list_clickHandler is what keeps one choice.
    cb = new QRadioButton(this);
    cb->setObjectName(QStringLiteral("cb"));
    // The list's tap sets the choice; the button only shows it.
    cb->setAttribute(Qt::WA_TransparentForMouseEvents);
    cb->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(cb);
}

// Data without a hospital blanks the text and clears the button, so nothing remains from an
// earlier row.
void HospitalItemRenderer::setData(const QVariant& data) {
    VetPortabilityHospital* hospital = hospitalOf(data);
    cb->setText(hospital ? hospital->HospitalName() : QString());
    cb->setChecked(hospital && hospital->Selected());
}

HospitalItemRendererHost::HospitalItemRendererHost(QWidget* parent)
    : ItemRenderer(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    component = new HospitalItemRenderer(this);
    component->setMinimumHeight(40);
    layout->addWidget(component);
}

void HospitalItemRendererHost::setData(const QVariant& data) {
    component->setData(data);
    ItemRenderer::setData(data);
}

int HospitalItemRendererHost::measuredHeight(int) const {
    // 40 is the component's minimum height and 20 the layout's top and bottom margins of 10, so
    // these numbers must change together with the constructor. A hint of 32 gives 60, a hint of 48
    // gives 68.
    return qMax(40, component->sizeHint().height()) + 20;
}

HospitalListConfiguration::HospitalListConfiguration(CompleteHandler handler, Cancel cancel)
    : model(ModelLocator::getInstance())
    , completeHandler(handler ? std::move(handler) : [](PopUpDataEvent&) {})
    , m_hospitals(new toolkit::ArrayCollection(this))
    , m_cancellable(cancel == Cancel::Allowed) {
    setObjectName(QStringLiteral("hospitalListConfiguration"));
    setDimColor(QColor(0, 0, 0, 128));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Select Hospital"), this);
    title->setObjectName(QStringLiteral("title"));
    layout->addWidget(title);

    m_list = new toolkit::ListView(this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<HospitalItemRendererHost>();
    m_list->setDataProvider(m_hospitals);
    m_list->setMinimumHeight(toolkit::Density::scaled(200));
    // More hospitals than fit: the bar says the list scrolls.
    m_list->setShowsScrollSign(true);
    layout->addWidget(m_list, 1);

    m_rememberBox = new QCheckBox(tr("Remember my choice"), this);
    m_rememberBox->setObjectName(QStringLiteral("remember"));
    layout->addWidget(m_rememberBox);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    if (m_cancellable) {
        auto* buttons = new QHBoxLayout;
        auto* cancelButton = new QPushButton(tr("Cancel"), this);
        cancelButton->setObjectName(QStringLiteral("cancel"));
        buttons->addWidget(cancelButton);
        buttons->addWidget(ok);
        layout->addLayout(buttons);
        connect(cancelButton, &QPushButton::clicked, this,
                &HospitalListConfiguration::cancel_clicked);
    } else {
        layout->addWidget(ok);
    }

    connect(m_list, &toolkit::ListView::itemClicked, this,
            [this](int index, const QVariant&) { list_clickHandler(index); });
    connect(ok, &QPushButton::clicked, this, &HospitalListConfiguration::ok_clicked);
}

HospitalListConfiguration* HospitalListConfiguration::show(CompleteHandler completeHandler,
                                                           Cancel cancel) {
    auto* popUp = new HospitalListConfiguration(std::move(completeHandler), cancel);
    // Fills the list and the check box before the pop-up opens.
    popUp->init();
    popUp->open(true);
    return popUp;
}

// Overridden so that Back does nothing while a choice is required, and otherwise ends exactly as
// the Cancel button does.
void HospitalListConfiguration::backKey() {
    if (m_cancellable)
        cancel_clicked();
}

void HospitalListConfiguration::cancel_clicked() {
    // The marks live in the hospital entries: a tapped row must not outlive the cancel.
    const double key = model->HOSPITAL_KEY();
    for (VetPortabilityHospital* hospital : model->ALL_HOSPITAL())
        hospital->setSelected(hospital->HospitalId() == key);
    PopUpDataEvent event(PopUpDataEvent::POPUP, false, false, int(Alert::NO));
    completeHandler(event);
    close();
}

bool HospitalListConfiguration::remember() const {
    return m_rememberBox->isChecked();
}

void HospitalListConfiguration::init() {
    QVariantList rows;
    const double key = model->HOSPITAL_KEY();
    for (VetPortabilityHospital* hospital : model->ALL_HOSPITAL()) {
        if (hospital->HospitalId() == key)
            hospital->setSelected(true);
        rows.append(QVariant::fromValue(static_cast<QObject*>(hospital)));
    }
    m_hospitals->setSource(rows);
    // A user without stored settings leaves the box unchecked.
    if (UserConfigurationModel* settings =
            model->CONFIGURATION()->userConfiguration(model->USER_DATA()->Username()))
        m_rememberBox->setChecked(settings->rememberHospitalChoice());
}

void HospitalListConfiguration::list_clickHandler(int index) {
    VetPortabilityHospital* tapped = hospitalOf(m_hospitals->getItemAt(index));
    if (!tapped)
        return;
    // Every entry is rewritten, not just the old and the new choice: with ids 11, 12 and 13 and a
    // tap on 12, the marks become off, on, off. itemUpdated is called for each of them so that the
    // row losing the mark is refreshed too.
    for (int i = 0; i < m_hospitals->length(); ++i) {
        const QVariant row = m_hospitals->getItemAt(i);
        if (VetPortabilityHospital* hospital = hospitalOf(row)) {
            hospital->setSelected(hospital->HospitalId() == tapped->HospitalId());
            m_hospitals->itemUpdated(row);
        }
    }
}

void HospitalListConfiguration::ok_clicked() {
    // With no entry marked the key keeps its value; if several were marked, the last one would
    // win.
    for (VetPortabilityHospital* hospital : model->ALL_HOSPITAL())
        if (hospital->Selected())
            model->setHOSPITAL_KEY(hospital->HospitalId());
    ConfigurationModel* configuration = model->CONFIGURATION();
    const QString username = model->USER_DATA()->Username();
    UserConfigurationModel* settings = configuration->userConfiguration(username);
    if (!settings) {
        settings = new UserConfigurationModel;
        configuration->setUserConfiguration(username, settings);
        // Read back after storing, so that the values below are written to the object the
        // configuration itself returns for this user.
        settings = configuration->userConfiguration(username);
    }
    settings->setrememberHospitalChoice(remember());
    // The hospital id is stored whether or not the box is checked; rememberHospitalChoice records
    // separately what the user wants. Both must be set before the configuration is saved.
    settings->setselectedHospitalId(model->HOSPITAL_KEY());
    strandkit::SimpleConfigration::saveConfiguration(configuration);

    PopUpDataEvent event(PopUpDataEvent::POPUP, false, false, int(Alert::YES));
    // By now the key is set and the save has been called, so the handler can work with the new
    // hospital.
    completeHandler(event);
    close();
}
