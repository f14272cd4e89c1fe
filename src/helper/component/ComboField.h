#pragma once

#include <QWidget>

class QLabel;
class MultiSelectInputSkin;

// The frame of every picker field: a text box (`inputDisplay`) with a drop arrow (`imgCombo`)
// at its right edge. A tap on either opens the field's picker and goes no further, so a list
// row that holds the field sees no tap. `text` starts as a single blank, the sign that nothing
// was chosen yet.
class ComboField : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChange)

public:
    static inline const QString NoText = QStringLiteral(" ");

    explicit ComboField(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    QString prompt() const { return m_prompt; }
    void setPrompt(const QString& prompt);
    // What the box shows while nothing is chosen: the prompt, or the single blank without one.
    QString promptOrBlank() const { return m_prompt.isEmpty() ? NoText : m_prompt; }

    // The arrow's distance from the right edge: 5 at 160 dpi, 10 at any other density.
    int imageMarginRight() const { return m_imageMarginRight; }

    MultiSelectInputSkin* inputDisplay() const { return m_inputDisplay; }
    QLabel* imgCombo() const { return m_imgCombo; }

    // What a tap does; public so that a screen can open the picker from its own control.
    virtual void openPicker() = 0;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void textChanged(const QString& text);
    void promptChange();

protected:
    // Runs after a new prompt was stored, before "promptChange".
    virtual void promptStored() {}
    void resizeEvent(QResizeEvent* event) override;

private:
    MultiSelectInputSkin* m_inputDisplay;
    QLabel* m_imgCombo;
    QString m_text = NoText;
    QString m_prompt;
    int m_imageMarginRight;
};
