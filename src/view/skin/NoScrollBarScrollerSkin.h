#pragma once

#include "toolkit/Skin.h"

// A scroller skin without scroll bars that draws nothing, except a black fill while its
// scroller captures its highlight picture.
class NoScrollBarScrollerSkin : public toolkit::Skin {
    Q_OBJECT

public:
    explicit NoScrollBarScrollerSkin(QWidget* parent = nullptr);
    void setCapturing(bool capturing);
    bool isCapturing() const { return m_capturing; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_capturing = false;
};
