/*
 * Turns a picked picture into a photo record: the picture comes from the screen's data, and the
 * encoded bytes and the typed title become the result handed back when the screen pops.
 */
#include "view/halverns/dailyoverview/apptwithoutphoto/UploadImageView.h"

#include "platform/amf/Record.h"

#include <QLineEdit>

namespace apptwithoutphoto {

UploadImageView::UploadImageView(QWidget* parent)
    : PhotoTurnView(parent)
    , m_txtTitle(new QLineEdit(this)) {
    setTitle(tr("Add Photo"));
    m_txtTitle->setObjectName(QStringLiteral("txtTitle"));
    m_txtTitle->setPlaceholderText(tr("Title of the photo"));
    addField(m_txtTitle);
}

void UploadImageView::activate() {
    // Taken over only while no picture is set, so that a later activation keeps the one being
    // worked on.
    if (bitmap().isNull())
        setBitmap(Record::from(data()).value(QStringLiteral("bitmapData")).value<QImage>());
}

void UploadImageView::upload() {
    encodeLater(tr("Preparing the photo"), [this](const QByteArray& jpeg) {
        m_result = photoRecord(jpeg, m_txtTitle->text());
        setCurrentState(DEFAULT);
        popScreen();
    });
}

} // namespace apptwithoutphoto
