#pragma once

#include <QAbstractButton>
#include <QPointer>

#include "toolkit/Skin.h"

namespace toolkit {

// A button drawn by its skin: it tells the skin its state and gives it its whole area.
class SkinnableButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit SkinnableButton(QWidget* parent = nullptr);

    Skin* skin() const { return m_skin; }
    // Takes ownership; the old skin is deleted.
    void setSkin(Skin* skin);
    QString skinState() const;
    // Whether the pointer over the button shows as "over" (touch controls have no hover).
    void setHoverStates(bool enabled);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateSkinState();

private:
    QPointer<Skin> m_skin;
    bool m_hoverStates = true;
};

} // namespace toolkit
