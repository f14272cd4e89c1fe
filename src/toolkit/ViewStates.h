#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace toolkit {

// Named states of a screen ("loading", "default", "no_data", ...). Children registered with
// includeIn() show only in the states named for them, those with excludeFrom() in every other
// one; enter hooks run after the children were shown or hidden.
class ViewStates : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        QString currentState READ currentState WRITE setCurrentState NOTIFY currentStateChanged)

public:
    explicit ViewStates(QObject* parent = nullptr);

    void addState(const QString& name);
    QStringList states() const { return m_states; }
    bool hasState(const QString& name) const { return m_states.contains(name); }

    QString currentState() const { return m_current; }
    // The state the view was in before the current one; empty at first.
    QString previousState() const { return m_previous; }
    // An unknown name is added first; setting the current state again changes nothing.
    void setCurrentState(const QString& name);

    void includeIn(QWidget* child, const QStringList& states);
    void excludeFrom(QWidget* child, const QStringList& states);
    void onEnter(const QString& state, std::function<void()> hook);

signals:
    void currentStateChanged(const QString& state);

private:
    struct Rule {
        QPointer<QWidget> child;
        QStringList states;
        bool include;
    };
    void apply();

    QStringList m_states;
    QString m_current;
    QString m_previous;
    QList<Rule> m_rules;
    QMultiHash<QString, std::function<void()>> m_enterHooks;
};

} // namespace toolkit
