#pragma once

#include <QVariant>
#include <QWidget>

// A rating drawn as five stars, 13 by 11, one every 17 pixels: yellow within the rating, white
// beyond it, and red for the count under the pointer while it hovers. A click on an enabled
// control sets the rating to that count. As a list row it takes its rating from the list
// data's label (a leading whole number).
class StarRating : public QWidget {
    Q_OBJECT
    Q_PROPERTY(
        int StarRatingValue READ StarRatingValue WRITE setStarRatingValue NOTIFY myRatingChange)
    Q_PROPERTY(int OldStarValue READ OldStarValue)

public:
    static constexpr int STAR_WIDTH = 13;
    static constexpr int STAR_HEIGHT = 11;
    static constexpr int STEP = 17;
    static constexpr int STARS = 5;

    explicit StarRating(QWidget* parent = nullptr);

    int StarRatingValue() const { return m_rating; }
    void setStarRatingValue(int value);
    // A rating with a fraction keeps its whole part (3.7 gives 3).
    void setStarRatingValue(double value);
    int OldStarValue() const { return m_oldRating; }
    // The stars under the pointer's preview; -1 while there is none.
    int hoveredCount() const { return m_hovered; }

    QVariant data() const { return m_data; }
    // Takes the rating from the list data's label; sends no myRatingChange.
    void setData(const QVariant& data);
    QVariant listData() const { return m_listData; }
    // A record or map with `label`, or the label text itself.
    void setListData(const QVariant& listData) { m_listData = listData; }

    // The stars from the left whose left edge plus a quarter of their width `x` has reached.
    static int countAt(double x);
    // The whole number a label starts with; 0 when it starts with none.
    static int leadingWholeNumber(const QString& text);

    QSize sizeHint() const override { return {STARS * STEP, 15}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void myRatingChange();
    void dataChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovered(int count);

    int m_rating = 0;
    int m_hovered = -1;
    int m_oldRating = -1;
    QVariant m_data;
    QVariant m_listData;
};
