#pragma once

#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

class QHBoxLayout;

namespace toolkit {

// The bar above the views of a navigator: navigation content on the left, the title (a label,
// or the view's own title content) centred in the bar and action content on the right. It shows
// the widgets of one view at a time and gives them back to that view when another one comes.
class ActionBar : public QWidget {
    Q_OBJECT

public:
    explicit ActionBar(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    // The one caption of every back button in the bar.
    static QString backText();
    // How much smaller the title is drawn so that it takes at most two lines: 0 (not at all)
    // to 2, the skin's "fit" steps.
    int titleFit() const { return m_titleFit; }
    QLabel* titleLabel() const { return m_titleLabel; }

    // The bar's own back button, shown in the navigation slot when the view brings none.
    void setBackButtonVisible(bool visible);
    QWidget* backButton() const { return m_backButton; }
    // A back button that looks and sits as the bar's own: for a view whose Back does more
    // than pop it.
    static QToolButton* makeBackButton(QWidget* parent,
                                       const QString& objectName = QStringLiteral("btnBack"));

    // The sides of the bar: navigation at the left, actions at the right. Both are kept as
    // wide as the wider one, so that the title stands in the middle of the bar.
    QWidget* navigationSide() const { return m_navigationSide; }
    QWidget* actionSide() const { return m_actionSide; }

    // Shows these widgets in the three slots; the previous ones go back to their owner.
    void showContent(QWidget* owner, const QList<QWidget*>& navigation,
                     const QList<QWidget*>& title, const QList<QWidget*>& actions);
    void releaseContent();

signals:
    void backClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The bar's room at its left and right edges, before the first and after the last control.
    static constexpr int SideMargin = 4;

    void fitTitle();
    void balanceSides();

    void place(QHBoxLayout* slot, const QList<QWidget*>& widgets);

    QHBoxLayout* m_navigation;
    QHBoxLayout* m_title;
    QHBoxLayout* m_actions;
    QWidget* m_navigationSide;
    QWidget* m_actionSide;
    QLabel* m_titleLabel;
    QWidget* m_backButton;
    QPointer<QWidget> m_owner;
    QList<QPointer<QWidget>> m_shown;
    QString m_titleText; // the whole title; the label may show it shortened to two lines
    int m_titleFit = 0;
};

} // namespace toolkit
