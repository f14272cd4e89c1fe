#pragma once

#include "toolkit/Skin.h"
#include "toolkit/SkinnableButton.h"

namespace toolkit {

// An on/off switch: a checkable button whose skin slides its thumb. It takes the skin
// installed for "ToggleSwitch" (Skin::setDefault) and draws a plain one without it.
class ToggleSwitch : public SkinnableButton {
    Q_OBJECT

public:
    explicit ToggleSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The picture keeps its size, centred in a finger-high area that takes the tap.
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace toolkit
