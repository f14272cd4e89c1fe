/*
 * Shows one patient record as eight text lines in a column, divided by separators. The constructor
 * builds the labels and the layout once, and setData only rewrites their texts, so one widget can
 * show one row after another. The labels are reached by index, which ties the order in the
 * constructor to the indexes used in setData.
 */
#include "view/halverns/report/animalspecies/AnimalStaticSpeciesItemRenderer.h"

#include "helper/Utility.h"
#include "helper/chart/ChartBuilder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString text(const QVariant& row, const char* field) {
    return ChartBuilder::field(row, QString::fromLatin1(field)).toString();
}

// Makes a new line at each call, since a widget can hold only one place in a layout.
QFrame* separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("separator"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

} // namespace

AnimalStaticSpeciesItemRenderer::AnimalStaticSpeciesItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_emailContainer(new QWidget(this)) {
    setObjectName(QStringLiteral("AnimalStaticSpeciesItemRenderer"));
    m_emailContainer->setObjectName(QStringLiteral("emailContainer"));
    auto* group = new QVBoxLayout;
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(2);
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(i == 5 ? m_emailContainer : this);
        // Record text is shown literally: a name containing "<b>" is not read as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setObjectName(QStringLiteral("line%1").arg(i + 1));
        m_lines << label;
    }
    m_lines[0]->setProperty("styleName", QStringLiteral("patientName"));
    auto* email = new QHBoxLayout(m_emailContainer);
    email->setContentsMargins(0, 0, 0, 0);
    email->addWidget(m_lines[5]);
    // Patient, species and breed; birthday; separator; owner and phone; e-mail; ids.
    group->addWidget(m_lines[0]);
    group->addWidget(m_lines[1]);
    group->addWidget(m_lines[2]);
    group->addWidget(separator(this));
    group->addWidget(m_lines[3]);
    group->addWidget(separator(this));
    group->addWidget(m_lines[4]);
    group->addWidget(m_emailContainer);
    group->addWidget(separator(this));
    group->addWidget(m_lines[6]);
    group->addWidget(m_lines[7]);
    group->addWidget(separator(this));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(group, 1);
}

// Takes either a QDateTime or a text that Utility can parse. 9 March 2020 gives "03/09/2020"; a
// date that is not valid gives an empty string, which leaves just the caption on the line.
QString AnimalStaticSpeciesItemRenderer::df(const QVariant& date) {
    const QDateTime moment = date.typeId() == QMetaType::QDateTime
                                 ? date.toDateTime()
                                 : Utility::stringToDateTime(date.toString());
    return moment.isValid() ? moment.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

void AnimalStaticSpeciesItemRenderer::setData(const QVariant& data) {
    m_data = data;
    const QString species = text(data, "Species");
    const QString breed = text(data, "Breed");
    m_lines[0]->setText(text(data, "Name"));
    // Species "Canine" with breed "Beagle" reads "Species: Canine / Beagle"; without a breed the
    // slash is left out too.
    m_lines[1]->setText(tr("Species: ") + species + (breed.isEmpty() ? QString() : " / " + breed));
    m_lines[2]->setText(tr("Birthday: ") + df(ChartBuilder::field(data, "Birthday")));
    m_lines[3]->setText(tr("Owner: ") + text(data, "OwnerName"));
    m_lines[4]->setText(tr("Phone: ") +
                        Utility::setPhoneString(ChartBuilder::field(data, "OwnerArea"),
                                                ChartBuilder::field(data, "OwnerPhone")));
    const QString email = text(data, "Email");
    m_lines[5]->setText(tr("Email: ") + email);
    // Set on every call, in both directions, because the previous row may have hidden it. A hidden
    // container takes no room in the layout.
    m_emailContainer->setVisible(!email.isEmpty());
    // Rows may carry the ids under different names: PatientId is preferred over AnimalId, and
    // below, Id over OwnerId. Id is therefore read as the owner's id, not the patient's.
    const QString patientId =
        text(data, "PatientId").isEmpty() ? text(data, "AnimalId") : text(data, "PatientId");
    const QString ownerId = text(data, "Id").isEmpty() ? text(data, "OwnerId") : text(data, "Id");
    m_lines[6]->setText(tr("Patient ID: ") + patientId);
    m_lines[7]->setText(tr("Owner ID: ") + ownerId);
}
