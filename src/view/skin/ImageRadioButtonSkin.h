#pragma once

#include "toolkit/Skin.h"

class QLabel;
class QWidget;

// A radio choice that marks the selected one with a picture before its label; unselected
// choices keep an empty space of the same width there. It starts "disabledAndSelected".
class ImageRadioButtonSkin : public toolkit::Skin {
    Q_OBJECT

public:
    explicit ImageRadioButtonSkin(QWidget* parent = nullptr);

    int iconWidth() const { return m_iconWidth; }
    void setIconWidth(int width);
    QLabel* picture() const { return m_picture; }
    QWidget* spacer() const { return m_spacer; }
    QLabel* labelDisplay() const { return m_label; }
    bool isPictureShown() const;
    QSize sizeHint() const override;

protected:
    void stateChanged(const QString& from, const QString& to) override;
    bool event(QEvent* event) override;

private:
    void showState();

    QLabel* m_picture;
    QWidget* m_spacer;
    QLabel* m_label;
    int m_iconWidth = 32;
};
