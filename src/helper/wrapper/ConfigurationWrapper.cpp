/*
 * Converts values to and from Base64 text of AMF3 bytes, and loads the desktop settings from the
 * configuration service. Each load creates its own wrapper, which waits for the answer. An empty
 * answer falls back to the settings store, and one without a usable blob leaves the current model
 * in place. Answer, fault and cancel all end in finish(), which runs the callback and lets the
 * wrapper go.
 */
#include "helper/wrapper/ConfigurationWrapper.h"

#include "model/ConfigurationDesktopModel.h"
#include "model/ModelClassAliases.h"
#include "model/ModelFields.h"
#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "platform/crypto/Base64.h"

#include <QCoreApplication>

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/utils/SimpleConfigration.h"

ConfigurationWrapper::ConfigurationWrapper(QObject* parent)
    : QObject(parent) {}

QString ConfigurationWrapper::serialize(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QString();
    // Aliases are registered before encoding and decoding alike, so that the class names in the
    // data can be matched to model classes.
    ModelClassAliases::registerAll();
    QString text = Base64::encode(Amf3Encoder::encode(value), true);
    // Every full line of 76 characters ends in a line feed, the last one too.
    const qsizetype encoded = text.size() - text.count(QLatin1Char('\n'));
    // Line feeds are left out of the count. For 152 characters split by one line feed, 153 - 1 =
    // 152 is a multiple of 76, so one is added; 100 characters leave 24 over and get none.
    if (encoded > 0 && encoded % 76 == 0)
        text += QLatin1Char('\n');
    return text;
}

bool ConfigurationWrapper::deserialize(const QString& text, QVariant* out, QString* error) {
    ModelClassAliases::registerAll();
    const QByteArray bytes = Base64::decode(text);
    // Empty text ends here too, and `out` is left untouched.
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
    // The type's flags are checked first, so that only a variant holding a QObject pointer is read
    // as one.
    if (auto* model = qobject_cast<ConfigurationDesktopModel*>(
            (value.metaType().flags() & QMetaType::PointerToQObject) ? value.value<QObject*>()
                                                                     : nullptr)) {
        return model;
    }
    // A decoded value of another kind is not handed to the caller, so the objects in it that
    // nobody owns are released here.
    ModelFields::releaseUnowned(value);
    if (error)
        *error = QStringLiteral("the blob holds no desktop settings record");
    return nullptr;
}

void ConfigurationWrapper::loadConfiguration(std::function<void()> onComplete) {
    // No caller holds the wrapper; the application as parent keeps it alive until finish() or the
    // end of the program.
    auto* wrapper = new ConfigurationWrapper(QCoreApplication::instance());
    wrapper->m_onComplete = std::move(onComplete);
    auto* dlGetConfig = new strandkit::DelegateInvoker(wrapper);
    dlGetConfig->setOperation(bindOperation(ServiceLocator::getInstance()->configService,
                                            &ConfigService::GetUserConfiguration));
    // The three outcomes are subscribed before execute(), so even a call that ends at once is
    // caught.
    dlGetConfig->subscribe(
        &strandkit::Task::completed, wrapper, "config",
        [wrapper](strandkit::Task* task) { wrapper->onConfiguration(task->resultObject()); });
    dlGetConfig->subscribe(&strandkit::Task::faulted, wrapper, "config",
                           [wrapper](strandkit::Task*, const Fault&) { wrapper->finish(); });
    dlGetConfig->subscribe(&strandkit::Task::canceled, wrapper, "config",
                           [wrapper](strandkit::Task*) { wrapper->finish(); });
    dlGetConfig->execute();
}

void ConfigurationWrapper::onConfiguration(const QVariant& answer) {
    ModelLocator* model = ModelLocator::getInstance();
    // Only these forms count as empty. A record without a "Config" string takes the other branch
    // and changes nothing.
    const bool empty =
        !answer.isValid() || answer.isNull() ||
        (answer.metaType().id() == QMetaType::QString && answer.toString().isEmpty()) ||
        (answer.metaType().id() == QMetaType::QVariantList && answer.toList().isEmpty());
    if (empty) {
        strandkit::SimpleConfigration::loadConfiguration(model->CONFIGURATION_DESKTOP());
    } else {
        const Record result = Record::from(Record::from(answer).value(QStringLiteral("Result")));
        const QVariant blob = result.value(QStringLiteral("Config"));
        if (blob.metaType().id() == QMetaType::QString) {
            if (ConfigurationDesktopModel* desktop = desktopModelFromBlob(blob.toString()))
                model->setCONFIGURATION_DESKTOP(desktop);
        }
    }
    finish();
}

void ConfigurationWrapper::finish() {
    // The callback is moved out first, so it runs at most once and no longer depends on the
    // wrapper. Deletion is deferred because this runs inside a handler of the wrapper's own task.
    auto callback = std::move(m_onComplete);
    m_onComplete = nullptr;
    deleteLater();
    if (callback)
        callback();
}
