#pragma once

#include <QWidget>

#include <functional>

namespace toolkit {

// The look of a control, as a child widget that covers its host and follows the host's
// state ("up", "over", "down", "disabled", with "AndSelected" for checked hosts). A skin
// starts in the state its class names until the host sets one.
//
// The application installs its skins per host class once at start (setDefault); a host
// without a skin of its own takes the default of its class.
class Skin : public QWidget {
    Q_OBJECT

public:
    explicit Skin(const QString& initialState = QStringLiteral("up"), QWidget* parent = nullptr);

    QString currentState() const { return m_state; }
    void setCurrentState(const QString& state);

    using Factory = std::function<Skin*()>;
    static void setDefault(const QString& hostClass, Factory factory);
    static Skin* createDefault(const QString& hostClass); // nullptr when none is installed

signals:
    void currentStateChanged(const QString& state);

protected:
    virtual void stateChanged(const QString& from, const QString& to);

private:
    QString m_state;
};

} // namespace toolkit
