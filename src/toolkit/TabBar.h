#pragma once

#include <QColor>
#include <QTabBar>

namespace toolkit {

// The application's tab bar as phones draw it: tabs of equal width, the icon above its
// label, and a label too wide for one line wrapped onto a second at a word break instead of
// cut. The label colours come from the skin (qproperty-labelColor, qproperty-selectedLabelColor).
class TabBar : public QTabBar {
    Q_OBJECT
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor)
    Q_PROPERTY(QColor selectedLabelColor READ selectedLabelColor WRITE setSelectedLabelColor)

public:
    static constexpr int LabelFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    static constexpr int MaximumLabelLines = 2;

    explicit TabBar(QWidget* parent = nullptr);

    // Where the label of a tab is drawn, in the bar's coordinates.
    QRect labelRect(int index) const;

    QColor labelColor() const { return m_labelColor; }
    void setLabelColor(const QColor& color);
    QColor selectedLabelColor() const { return m_selectedLabelColor; }
    void setSelectedLabelColor(const QColor& color);

    // Whether the current tab is drawn lit; unlit while its tab shows a screen from outside
    // it. A tap on the unlit current tab is a choice of it again (tabChosenAgain).
    bool isCurrentLit() const { return m_currentLit; }
    void setCurrentLit(bool lit);

signals:
    void tabChosenAgain(int index);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void tabLayoutChange() override;

private:
    int padding() const;
    int labelLines() const; // the lines the widest label needs at the tabs' width
    int tabWidth() const;

    QColor m_labelColor{Qt::black};
    QColor m_selectedLabelColor{Qt::black};
    int m_lines = 1;
    bool m_currentLit = true;
};

} // namespace toolkit
