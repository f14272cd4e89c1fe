#pragma once

#include "toolkit/PopUpCloseEvent.h"

#include <QColor>
#include <QFrame>

#include <functional>

namespace toolkit {

// A panel shown over the whole window by PopUpManager, above a dimming layer.
//
// open() shows it (modal: the layer takes the taps outside it; non-modal: they reach the
// screen below). close(data) runs the close handler and the closed() signal with a
// PopUpCloseEvent carrying `data`, removes the pop-up and deletes it later. Several pop-ups
// stack, the newest on top. The back key closes the top pop-up without data unless it
// overrides backKey().
class PopUp : public QFrame {
    Q_OBJECT

public:
    using CloseHandler = std::function<void(PopUpCloseEvent&)>;

    explicit PopUp(QWidget* parent = nullptr);
    ~PopUp() override;

    // Over `host` (default: the application window).
    void open(bool modal = false, QWidget* host = nullptr);
    // Closes with this result; a second close does nothing.
    void close(const QVariant& data = {}, bool commit = false);
    bool isOpen() const { return m_open; }
    bool isModal() const { return m_modal; }

    void setCloseHandler(CloseHandler handler) { m_closeHandler = std::move(handler); }

    QColor dimColor() const { return m_dimColor; }
    void setDimColor(const QColor& color) { m_dimColor = color; }
    bool closesOnOutsideTap() const { return m_closesOnOutsideTap; }
    void setClosesOnOutsideTap(bool closes) { m_closesOnOutsideTap = closes; }

    // Places the panel inside the host's area; centred at its size hint by default.
    virtual void place(const QRect& area);
    virtual void backKey();

signals:
    void opened();
    void closed(toolkit::PopUpCloseEvent& event);

protected:
    // Lets a subclass fill the event it closes with (a PopUpDataEvent, say).
    virtual std::unique_ptr<PopUpCloseEvent> makeCloseEvent() const;

private:
    friend class PopUpManager;
    CloseHandler m_closeHandler;
    QColor m_dimColor{0, 0, 0, 128};
    bool m_open = false;
    bool m_closing = false;
    bool m_modal = false;
    bool m_closesOnOutsideTap = false;
};

} // namespace toolkit
