#pragma once

#include <QList>
#include <QWidget>

class SliderArrow;

// The heartworm date window strip: four markers at fixed places in the order of their dates
// and the window band between the earliest and the latest infection dates. Places are in strip
// units, 640 across the widget.
class DateWindowSlider : public QWidget {
    Q_OBJECT
public:
    static constexpr double StripLength = 640;
    static constexpr double TriangleWidth = 30;

    explicit DateWindowSlider(QWidget* parent = nullptr);

    // Labels of the latest, the earliest, the positive-test and the negative-test markers.
    void setLabels(const QString& latest, const QString& earliest, const QString& positive,
                   const QString& negative);
    // Places of the earliest, the latest, the negative-test and the positive-test markers.
    void moveArrows(double earliest, double latest, double negative, double positive);

    SliderArrow* marker(const QString& name) const;
    // The band's left edge and width, in strip units.
    double bandLeft() const { return m_bandLeft; }
    double bandWidth() const { return m_bandWidth; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    SliderArrow* m_earliest;
    SliderArrow* m_latest;
    SliderArrow* m_negative;
    SliderArrow* m_positive;
    QWidget* m_winGraphic;
    double m_bandLeft = 0;
    double m_bandWidth = 0;
};
