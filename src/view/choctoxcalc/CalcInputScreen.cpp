/*
 * Common base of the calculator input screens: a form, a Calculate button and a retry button for
 * lists that fail to load. Derived constructors add their rows through addNumberField(),
 * addChoices() and addChooser(), which all end in addRow(). Pressing Calculate runs the derived
 * calculate(), which reads the fields back with numberOf(), valueOf() and chosenValue(). It then
 * either stops with refuse() or opens the result screen, named at construction, with pushResult().
 */
#include "view/choctoxcalc/CalcInputScreen.h"

#include "helper/CalcNumber.h"
#include "helper/alert/Alert.h"
#include "helper/component/FieldCaption.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/DetailPage.h"
#include "helper/viewerbase/RetryButton.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/NumberField.h"
#include "view/components/BackButton.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

// The retry callback calls the virtual loadLists() when it is run, not during construction, so it
// reaches the derived version.
CalcInputScreen::CalcInputScreen(const QString& title, const QString& resultScreen, QWidget* parent)
    : ViewBase(parent)
    , m_resultScreen(resultScreen)
    , m_form(new QFormLayout)
    , m_calculate(new QPushButton(tr("Calculate"), this))
    , m_btnBack(BackButton::popping(this))
    , m_retry(new RetryButton(this, [this] { loadLists(); })) {
    setTitle(title);
    setKeptAlive(true);
    m_calculate->setObjectName(QStringLiteral("btnCalculate"));
    m_calculate->setProperty("styleName", QStringLiteral("dialogDefaultButton"));
    connect(m_calculate, &QPushButton::clicked, this, [this] {
        // Takes the focus off the field being edited, so that its end-of-editing handling runs
        // before the values are read.
        setFocus();
        calculate();
    });

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("calcPage"));
    auto* column = new QVBoxLayout(page);
    m_form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // The form joins the page while still empty; rows added later by derived constructors appear
    // in it all the same.
    column->addLayout(m_form);
    column->addWidget(m_retry, 0, Qt::AlignHCenter);
    column->addWidget(m_calculate);
    column->addStretch(1);
    DetailPage::build(this, page, QStringLiteral("calcScroll"), {});
}

void CalcInputScreen::activate() {
    setNavigationContent({m_btnBack});
}

// The result is false in every case; it reports no choice of the user.
bool CalcInputScreen::refuse(const QString& message, const QString& title) {
    Alert::show(message, title);
    return false;
}

void CalcInputScreen::pushResult(const QVariantMap& data) {
    openScreen(m_resultScreen, data);
}

void CalcInputScreen::addRow(const QString& label, QWidget* field) {
    m_form->addRow(FieldCaption::create(label, field, this), field);
}

QLineEdit* CalcInputScreen::addNumberField(const QString& objectName, const QString& label) {
    auto* field = new QLineEdit(this);
    field->setObjectName(objectName);
    toolkit::NumberField::apply(field);
    addRow(label, field);
    return field;
}

// The buttons sit in an exclusive group with the first one checked, so a group with choices has a
// value from the start. The value is kept as a property on each button, apart from the label
// shown.
QButtonGroup* CalcInputScreen::addChoices(const QString& groupName, const QString& label,
                                          const QList<Choice>& choices) {
    auto* group = new QButtonGroup(this);
    group->setObjectName(groupName);
    auto* row = new QWidget(this);
    row->setObjectName(groupName);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    for (const Choice& choice : choices) {
        auto* button = new QRadioButton(choice.label, row);
        button->setObjectName(choice.objectName);
        button->setProperty("value", choice.value);
        group->addButton(button);
        line->addWidget(button);
    }
    line->addStretch(1);
    if (!group->buttons().isEmpty())
        group->buttons().first()->setChecked(true);
    addRow(label, row);
    return group;
}

// Gives an empty string when no button is checked, as in a group without choices.
QString CalcInputScreen::valueOf(QButtonGroup* group) {
    QAbstractButton* checked = group->checkedButton();
    return checked ? checked->property("value").toString() : QString();
}

// A value that no button carries leaves the choice as it was. Checking by code sends no
// buttonClicked, so handlers of that signal do not run.
void CalcInputScreen::choose(QButtonGroup* group, const QString& value) {
    for (QAbstractButton* button : group->buttons())
        if (button->property("value").toString() == value)
            button->setChecked(true);
}

// With positive set the text goes through the stricter parse; an empty optional means the input
// was not accepted.
std::optional<double> CalcInputScreen::numberOf(QLineEdit* field, bool positive) {
    return positive ? CalcNumber::parsePositive(field->text()) : CalcNumber::parse(field->text());
}

void CalcInputScreen::listFailed(const QString& reason) {
    m_retry->failed(tr("The calculator's list could not be loaded."), reason);
}

// Each entry becomes a row with label and value; its object name is not used. The index counts
// from 0.
MultiSelectComponent* CalcInputScreen::addChooser(const QString& objectName, const QString& label,
                                                  const QList<Choice>& entries, int chosen) {
    QVariantList rows;
    for (const Choice& entry : entries)
        rows << QVariantMap{{QStringLiteral("label"), entry.label},
                            {QStringLiteral("value"), entry.value}};
    auto* chooser = new MultiSelectComponent(this);
    chooser->setObjectName(objectName);
    chooser->setLabelField(QStringLiteral("label"));
    // The collection is a child of the chooser, so both are destroyed together.
    chooser->setDataProvider(new toolkit::ArrayCollection(rows, chooser));
    chooser->setSelectedIndex(chosen);
    addRow(label, chooser);
    return chooser;
}

// Without a selection the map is empty and so is the returned string; callers must expect that.
QString CalcInputScreen::chosenValue(MultiSelectComponent* chooser) {
    return chooser->selectedItem().toMap().value(QStringLiteral("value")).toString();
}

QString CalcInputScreen::chosenLabel(MultiSelectComponent* chooser) {
    return chooser->selectedItem().toMap().value(QStringLiteral("label")).toString();
}
