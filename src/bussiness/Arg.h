#pragma once

#include <QString>
#include <QVariant>
#include <concepts>
#include <optional>
#include <type_traits>

// One argument of a wrapper method. A default-built Arg is a missing argument (the
// method's default applies); Arg(nullptr) or a null QVariant is an explicit null.
class Arg {
public:
    Arg() = default;
    Arg(std::nullptr_t)
        : m_value(QVariant()) {}
    template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, Arg>) Arg(const T& value)
        : m_value(toVariant(value)) {}

    bool isMissing() const { return !m_value.has_value(); }
    QVariant value() const { return m_value.value_or(QVariant()); }

private:
    template <class T> static std::optional<QVariant> toVariant(const T& value) {
        if constexpr (std::same_as<T, QVariant>)
            return value;
        else if constexpr (std::is_arithmetic_v<T>)
            return QVariant::fromValue(value);
        else if constexpr (std::is_convertible_v<const T&, QString>)
            return QVariant(QString(value));
        else if constexpr (requires {
                               value.has_value();
                               *value;
                           }) {
            if (!value.has_value())
                return std::nullopt;
            return toVariant(*value);
        } else
            return QVariant::fromValue(value);
    }

    std::optional<QVariant> m_value;
};
