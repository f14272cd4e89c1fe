#pragma once

#include <QPushButton>

// The checkable switch of a list between two sets of rows ("Show All" / "Show Pending"): it
// holds its position, shows the caption of that position and says when a tap turned it.
//
//   m_btnShowAll = new ShowSwitch(this, tr("Show All"), tr("Show Pending"));
//   connect(m_btnShowAll, &ShowSwitch::switched, this, [this] { reloadPageOne(); });
//   ... m_btnShowAll->isOn() in the page arguments
class ShowSwitch : public QPushButton {
    Q_OBJECT

public:
    // Named "btnShowAll"; `offText` shows while off, `onText` while on.
    ShowSwitch(QWidget* parent, const QString& offText, const QString& onText, bool on = false);

    bool isOn() const { return m_on; }
    void setCaptions(const QString& offText, const QString& onText);

signals:
    // A tap turned the switch; `on` is its new position.
    void switched(bool on);

private:
    void showPosition();

    QString m_offText;
    QString m_onText;
    bool m_on;
};
