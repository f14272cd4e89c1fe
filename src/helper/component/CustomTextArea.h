#pragma once

#include "toolkit/RichTextField.h"

// The composers' rich text field with an explicit empty state. While isEmpty is true the
// prompt `promptext` covers the field and the body counts as empty; a tap, a non-empty
// htmlText or isEmpty = false leave that state, isDefault() or isEmpty = true return to it.
// The initial true value alone shows no prompt: composers call isDefault() when they open.
class CustomTextArea : public toolkit::RichTextField {
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty WRITE setIsEmpty NOTIFY isEmptyChange)
    Q_PROPERTY(QString htmlText READ htmlText WRITE setHtmlText)

public:
    explicit CustomTextArea(QWidget* parent = nullptr);

    QString promptext;

    bool isEmpty() const { return m_isEmpty; }
    void setIsEmpty(bool empty);
    // The body of the field's HTML (without the document frame Qt writes around it).
    QString htmlText() const;
    void setHtmlText(const QString& html);
    void isDefault();

signals:
    // On every assignment of isEmpty, also when the value stays.
    void isEmptyChange(bool isEmpty);

private:
    bool m_isEmpty = true;
};
