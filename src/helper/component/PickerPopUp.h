#pragma once

#include "toolkit/PopUp.h"

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The look the pickers share: a pop-up over the whole application that dims it with black at
// 50 % opacity and shows a bordered panel (4, 6 or 8 pixels by density) in front, holding a
// heading, the picker's content and a row of buttons. It opens without the pop-up manager's
// modal layer; covering the whole window, it takes every tap itself.
class PickerPopUp : public toolkit::PopUp {
    Q_OBJECT

public:
    explicit PickerPopUp(QWidget* parent = nullptr);

    static int getBorderWeight();

    QLabel* heading() const { return m_heading; }
    QWidget* panel() const { return m_panel; }
    QVBoxLayout* contentLayout() const { return m_content; }
    QHBoxLayout* buttonRow() const { return m_buttons; }
    // A button of the bottom row; "btnCancel" stands first, at the left, as in every dialog.
    QPushButton* addButton(const QString& objectName, const QString& label);

    // The panel's share of the pop-up's height; 0 lets the panel take its natural height.
    double panelHeightRatio() const { return m_panelHeightRatio; }
    void setPanelHeightRatio(double ratio);

    // Opens over the application window (the default pop-up host).
    void openOverApplication();

    void place(const QRect& area) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void layoutPanel();

    QWidget* m_panel;
    QLabel* m_heading;
    QVBoxLayout* m_content;
    QHBoxLayout* m_buttons;
    double m_panelHeightRatio = 0;
};
