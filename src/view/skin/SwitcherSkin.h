#pragma once

#include "toolkit/Skin.h"

#include <QPointer>
#include <QPropertyAnimation>

#include <functional>

// The switch's skin: a background and a thumb that slides to the off side ("up") or the on
// side ("upAndSelected") over 0.4 seconds, from wherever it is. Other states leave the thumb
// where it stands. A part whose style names no class is not made.
class SwitcherSkin : public toolkit::Skin {
    Q_OBJECT

public:
    using PartFactory = std::function<QWidget*(QWidget* parent)>;
    static constexpr int kMotionMs = 400;

    // The application's own background and thumb pictures.
    explicit SwitcherSkin(QWidget* parent = nullptr);
    SwitcherSkin(PartFactory background, PartFactory thumb, QWidget* parent = nullptr);

    QWidget* background() const { return m_background; }
    QWidget* thumb() const { return m_thumb; }
    QPropertyAnimation* thumbMotion() const { return m_motion; }
    QSize sizeHint() const override;

protected:
    void stateChanged(const QString& from, const QString& to) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutThumb();

    QPointer<QWidget> m_background;
    QPointer<QWidget> m_thumb;
    QPropertyAnimation* m_motion = nullptr;
};
