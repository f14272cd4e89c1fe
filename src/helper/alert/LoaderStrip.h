#pragma once

#include "toolkit/PopUp.h"

#include <QPointer>

class QLabel;

// The busy strip's widget: white, as wide as its owner, its text in the label "loaderText".
class LoaderStrip : public toolkit::PopUp {
    Q_OBJECT

public:
    LoaderStrip();

    QString loadingText() const;
    void setLoadingText(const QString& text);
    void setOwner(QWidget* owner);
    QWidget* owner() const { return m_owner; }

    // x 0, y the owner's height plus 10 x (dpi / 160), the owner's width.
    void place(const QRect& area) override;
    void backKey() override {}

private:
    QLabel* m_loaderText;
    QPointer<QWidget> m_owner;
};
