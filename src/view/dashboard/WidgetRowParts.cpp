/*
 * Makes and fills the pieces of the widget lists' rows: phone links, names, dates and pictures.
 * Creating and filling are separate steps, so a row makes a widget once and calls the matching
 * show function for each record. Patient and owner taps are raised from the row widget as links,
 * with the name of the id field passed in because records differ in it.
 */
#include "view/dashboard/WidgetRowParts.h"

#include "helper/DateUtils.h"
#include "helper/PetPictureHelper.h"
#include "helper/ShownDate.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "toolkit/AsyncImage.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"
#include "view/dashboard/ReviewRowParts.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {
// The square size is fixed before any image is set, so a picture arriving late doesn't shift the
// row, and callers can scale to the widget's size at once.
toolkit::AsyncImage* rowPicture(const QString& name, QWidget* parent) {
    auto* picture = new toolkit::AsyncImage(parent);
    picture->setObjectName(name);
    const int side = toolkit::Density::pick(32, 48, 64);
    picture->setFixedSize(side, side);
    return picture;
}
} // namespace

// Unlike the review rows' phone link, this one has an icon and uses the ordinary click. The icon
// can be tapped with no number set, hence the test for empty text.
QPushButton* WidgetRowParts::phoneLink(QWidget* parent) {
    QPushButton* link = ReviewRowParts::rowLink(QStringLiteral("lblTelp"), parent);
    link->setIcon(ImageProxy::phon());
    QObject::connect(link, &QPushButton::clicked, link, [link] {
        if (!link->text().isEmpty())
            RecordLinks::callPhone(link->text());
    });
    return link;
}

// An empty number hides the link, and a later record with a number brings it back.
void WidgetRowParts::showPhone(QPushButton* link, const QString& number) {
    link->setText(number);
    link->setVisible(!number.isEmpty());
}

void WidgetRowParts::raisePatient(QWidget* row, const QVariant& record, const QString& petField) {
    const Record shown = Record::from(record);
    RecordLinks::raise(
        row, RecordLinks::PATIENT_CLICK,
        RecordLinks::patientLink(shown.value(QStringLiteral("HospitalId")), shown.value(petField)));
}

void WidgetRowParts::raiseOwner(QWidget* row, const QVariant& record, const QString& clientField) {
    const Record shown = Record::from(record);
    RecordLinks::raise(row, RecordLinks::OWNER_CLICK,
                       RecordLinks::ownerLink(shown.value(QStringLiteral("HospitalId")),
                                              shown.value(clientField)));
}

QString WidgetRowParts::dateText(const QVariant& value) {
    const QDateTime moment = DateUtils::toDate(value);
    // A value that can't be read as a date is shown as it came rather than as a blank.
    if (!moment.isValid())
        return value.toString();
    return ShownDate::dayAndTime(moment);
}

QLabel* WidgetRowParts::rowText(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // A QLabel otherwise guesses the format, and text containing markup would be rendered instead
    // of shown literally.
    label->setTextFormat(Qt::PlainText);
    return label;
}

toolkit::AsyncImage* WidgetRowParts::patientPicture(QWidget* parent) {
    return rowPicture(QStringLiteral("img"), parent);
}

toolkit::AsyncImage* WidgetRowParts::clientPicture(QWidget* parent) {
    toolkit::AsyncImage* picture = rowPicture(QStringLiteral("imgC"), parent);
    // Scaled to fit inside the square with its proportions kept: in a 48 pixel square, a 100 by 50
    // image becomes 48 by 24.
    picture->setFallback(ImageProxy::noUserImage().scaled(picture->size(), Qt::KeepAspectRatio,
                                                          Qt::SmoothTransformation));
    return picture;
}

// The species picture serves twice: as the fallback while or if the photo isn't there, and as the
// source when the record has no usable photo.
void WidgetRowParts::showPatientPicture(toolkit::AsyncImage* picture, const QVariant& record) {
    const Record pet = Record::from(record);
    const QString species =
        PetPictureHelper::getPicture(pet.value(QStringLiteral("Species")).toString(), true);
    picture->setFallback(toolkit::Picture::load(species, picture->width()));
    const QString photo = pet.value(QStringLiteral("Photo")).toString();
    const QString thumbnail = pet.value(QStringLiteral("PhotoThumbnail")).toString();
    // The thumbnail is used only when `Photo` is filled as well; a record with just one of the two
    // gets the species picture. The full photo is never loaded here.
    picture->setSource(photo.isEmpty() || thumbnail.isEmpty() ? species : thumbnail);
}
