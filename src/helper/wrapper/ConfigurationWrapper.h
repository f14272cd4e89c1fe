#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

class ConfigurationDesktopModel;

// The desktop settings blob: Base64 text (a line feed after every 76th character) of
// the AMF 3 encoding of one value. The survey links carry the same encoding.
class ConfigurationWrapper : public QObject {
    Q_OBJECT
public:
    explicit ConfigurationWrapper(QObject* parent = nullptr);

    // "" for no value. A line feed follows every 76 characters, also the last 76 of the text.
    static QString serialize(const QVariant& value);
    // The one value the text holds; characters outside the Base64 alphabet are skipped.
    // False, with the reason in error, for text that does not decode. Models inside the
    // value are new objects without parent, owned by the caller.
    static bool deserialize(const QString& text, QVariant* out, QString* error = nullptr);

    // The desktop settings record a blob holds, members it leaves out at their defaults;
    // nullptr (and the reason in error) when the text does not decode or holds another
    // kind of value. The caller owns the model.
    static ConfigurationDesktopModel* desktopModelFromBlob(const QString& text,
                                                           QString* error = nullptr);

    // Fetches the signed-in member's desktop settings into CONFIGURATION_DESKTOP. onComplete
    // runs once when the load ends, whatever the outcome; a failure leaves the model as it was.
    static void loadConfiguration(std::function<void()> onComplete);

private:
    void onConfiguration(const QVariant& answer);
    void finish();

    std::function<void()> m_onComplete;
};
