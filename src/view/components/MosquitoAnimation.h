#pragma once

#include <QHash>
#include <QWidget>

class FrameAnimation;

// The heartworm screen's picture: a dog with mosquitoes circling it. Two figures set the
// opacity of some of their wings each time they show their first frame.
class MosquitoAnimation : public QWidget {
    Q_OBJECT
public:
    explicit MosquitoAnimation(QWidget* parent = nullptr);

    double wingOpacity(const QString& figure, const QString& wing) const;
    FrameAnimation* animation() const { return m_animation; }
    QSize sizeHint() const override { return {240, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void frameShown(int frame);

    FrameAnimation* m_animation;
    QHash<QString, double> m_wingOpacity; // "figure/wing"
};
