#pragma once

#include <QWidget>

class QLabel;

// A marker of the date window strip: the triangle at its place on the strip and its label,
// which the strip lays out below the line.
class SliderArrow : public QWidget {
    Q_OBJECT
public:
    SliderArrow(const QString& name, QWidget* strip);

    void populateText(const QString& text);
    QLabel* myLabel() const { return m_myLabel; }
    // The left edge on the strip, in strip units.
    double position() const { return m_position; }
    void setPosition(double position) { m_position = position; }

private:
    QLabel* m_arrow;
    QLabel* m_myLabel;
    double m_position = 0;
};
