#include "helper/wrapper/ConfigurationWrapper.h"

#include "model/ConfigurationDesktopModel.h"
#include "model/ModelClassAliases.h"
#include "model/ModelFields.h"
#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "platform/crypto/Base64.h"

ConfigurationWrapper::ConfigurationWrapper(QObject* parent)
    : QObject(parent) {}

QString ConfigurationWrapper::serialize(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QString();
    ModelClassAliases::registerAll();
    return Base64::encode(Amf3Encoder::encode(value), true);
}

bool ConfigurationWrapper::deserialize(const QString& text, QVariant* out, QString* error) {
    ModelClassAliases::registerAll();
    const QByteArray bytes = Base64::decode(text);
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("the text holds no encoded value");
        return false;
    }
    return Amf3Decoder::decode(bytes, out, error);
}

ConfigurationDesktopModel* ConfigurationWrapper::desktopModelFromBlob(const QString& text,
                                                                      QString* error) {
    QVariant value;
    if (!deserialize(text, &value, error))
        return nullptr;
    if (auto* model = qobject_cast<ConfigurationDesktopModel*>(
            (value.metaType().flags() & QMetaType::PointerToQObject) ? value.value<QObject*>()
                                                                     : nullptr)) {
        return model;
    }
    ModelFields::releaseUnowned(value);
    if (error)
        *error = QStringLiteral("the blob holds no desktop settings record");
    return nullptr;
}
