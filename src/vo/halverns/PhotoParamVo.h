/*
 * Transports one picture as text together with its title, type and primary mark, in a copyable
 * value readable by property name.
 */
#pragma once

#include <QMetaType>
#include <QString>

// One picture to upload.
struct PhotoParamVo {
    Q_GADGET
    Q_PROPERTY(QString Title MEMBER Title)
    Q_PROPERTY(QString ImageType MEMBER ImageType)
    Q_PROPERTY(QString ImageBase64 MEMBER ImageBase64)
    Q_PROPERTY(bool IsPrimary MEMBER IsPrimary)
public:
    QString Title;
    QString ImageType;
    QString ImageBase64;
    bool IsPrimary = false;
};

Q_DECLARE_METATYPE(PhotoParamVo)
