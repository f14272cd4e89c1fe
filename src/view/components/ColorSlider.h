#pragma once

#include <QWidget>

#include <optional>

// The chocolate toxicity colour bar: a bar 450 units long for total doses of 0 to 60 mg/kg,
// with a triangle marker over it, drawn to the widget's width.
class ColorSlider : public QWidget {
    Q_OBJECT
public:
    static constexpr double BarLength = 450;
    static constexpr double MarkerWidth = 30;

    explicit ColorSlider(QWidget* parent = nullptr);

    // Places the marker's left edge at `position` - 15, in bar units.
    void moveArrow(double position);
    void hideArrow();
    // The marker's left edge in bar units; nothing while it is hidden.
    std::optional<double> arrowLeft() const { return m_arrowLeft; }

    QSize sizeHint() const override { return {300, 48}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<double> m_arrowLeft;
};
