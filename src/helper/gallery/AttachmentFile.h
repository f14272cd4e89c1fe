#pragma once

#include <QString>
#include <QVariant>

// What the attachment viewer makes of one attached file row (FileName, DocumentURL).
class AttachmentFile {
public:
    AttachmentFile() = delete;

    // Whether the name marks a picture the app draws: the text after its last dot is jpg,
    // jpeg, png, gif, tif or bmp, in any case.
    static bool isPicture(const QString& fileName);
    // The member-site base address followed by the row's DocumentURL; empty when that would
    // leave the member site's host.
    static QString address(const QVariant& row);
    static QString fileName(const QVariant& row);
    // The picture shown for a file with no preview.
    static QString noPreviewSource();
};
