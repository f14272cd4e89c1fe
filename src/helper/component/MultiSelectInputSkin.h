#pragma once

#include <QWidget>

class QLabel;

// The text box of the picker fields: a rounded box with a border, showing one line of text
// with room kept at the right for the field's drop arrow. It measures itself by the width of
// "W" when a maximum character count is set, else 440 wide.
class MultiSelectInputSkin : public QWidget {
    Q_OBJECT

public:
    static constexpr int HORIZONTAL_PADDING = 8;
    static constexpr int TEXT_WIDTH_PADDING = 4;
    static constexpr int TEXT_HEIGHT_PADDING = 2;
    static constexpr int DEFAULT_WIDTH = 440;

    explicit MultiSelectInputSkin(QWidget* parent = nullptr);

    // 7, 11 or 14 by density, fixed when the skin is made.
    int verticalPadding() const { return m_verticalPadding; }
    // The text kept clear of the drop arrow: 24, 42 or 56 by density.
    int rightReserve() const { return m_rightReserve; }

    int maxChars() const { return m_maxChars; }
    void setMaxChars(int count);

    QString text() const;
    void setText(const QString& text);
    QLabel* textDisplay() const { return m_textDisplay; }

    QSize measure() const;
    QSize sizeHint() const override { return measure(); }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layoutText();

    QLabel* m_textDisplay;
    int m_verticalPadding;
    int m_rightReserve;
    int m_maxChars = 0;
};
