#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// A dotted divider: its whole area filled with one tile, a dot and a gap, repeated.
class DottedLine : public QWidget {
    Q_OBJECT
public:
    explicit DottedLine(QWidget* parent = nullptr);

    void setDotColor(const QColor& color);
    void setDotAlpha(double alpha);
    void setDotWidth(double width);
    void setDotHeight(double height);
    void setSpacerColor(const QColor& color);
    void setSpacerAlpha(double alpha);
    void setSpacerWidth(double width);
    void setSpacerHeight(double height);
    void setPadding(double padding);
    // "repeat" (the default) tiles the area; "clip" draws the tile once.
    void setModeFill(const QString& mode);

    QPixmap lineSegment() const { return m_lineSegment; }

signals:
    void linePropertyChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawTile();
    template <class T> void change(T& field, const T& value);

    QColor m_dotColor = QColor(0xFFFFFF);
    double m_dotAlpha = 1;
    double m_dotWidth = 3;
    double m_dotHeight = 3;
    QColor m_spacerColor = QColor(0xFFFFFF);
    double m_spacerAlpha = 0;
    double m_spacerWidth = 3;
    double m_spacerHeight = 3;
    double m_padding = 0;
    QString m_modeFill = QStringLiteral("repeat");
    QPixmap m_lineSegment;
};
