#pragma once

#include "toolkit/PopUp.h"

#include <QPointer>

class QLabel;
namespace toolkit {
class View;
}

// The message and question pop-up. Alert::show() opens a new one over the application window
// (not modal) with its buttons always in the order OK, Yes, No, Cancel; pressing one closes
// the alert and hands the close handler that button's flag as the event's data.
//
//   Alert::show(tr("Are you sure you want to log out?"), "Confirmation", Alert::YES |
//   Alert::CANCEL,
//               [](toolkit::PopUpCloseEvent& e) { if (e.data.toUInt() == Alert::YES) ...; });
class Alert : public toolkit::PopUp {
    Q_OBJECT

public:
    static constexpr quint32 YES = 1;
    static constexpr quint32 NO = 2;
    static constexpr quint32 OK = 4;
    static constexpr quint32 CANCEL = 8;

    // The alert opened last, until any alert is closed by a button.
    static QPointer<Alert> alert;

    // How many alerts have been opened so far: whoever must know whether a handler said
    // something compares it before and after.
    static quint64 openedCount() { return s_openedCount; }

    static Alert* show(const QString& text = {},
                       const QString& title = QStringLiteral("Information"), quint32 flags = OK,
                       CloseHandler closeHandler = {}, quint32 defaultButton = OK);
    // An OK alert after which `view` leaves its navigator, if it is still the view in sight
    // when the alert is closed (the user may have moved on meanwhile).
    static Alert* showThenLeave(toolkit::View* view, const QString& text,
                                const QString& title = QStringLiteral("Information"));

    QString title() const { return m_title; }
    QString text() const { return m_text; }
    quint32 buttonFlags() const { return m_buttonFlags; }
    quint32 defaultButtonFlag() const { return m_defaultButtonFlag; }
    QWidget* buttonContent() const { return m_buttonContent; }

    // 4, 6 or 8 pixels at 160, 240 and other densities.
    static int getBorderWeight();
    static quint32 flagOfButton(const QString& buttonName);

    // The back key leaves an alert open: only its buttons answer it.
    void backKey() override {}
    void place(const QRect& area) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Alert();
    void createButtonList();
    void removeAlert(const QString& buttonName);

    static inline quint64 s_openedCount = 0;

    QString m_title;
    QString m_text;
    quint32 m_buttonFlags = OK;
    quint32 m_defaultButtonFlag = OK;
    QLabel* m_titleLabel;
    QLabel* m_textLabel;
    QWidget* m_buttonContent;
};
