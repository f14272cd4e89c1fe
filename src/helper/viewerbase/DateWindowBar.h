#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>

class DateSelectComponent;
class QPushButton;

// A list's date window: the first and last day it asks for.
struct DateWindow {
    QDate start;
    QDate end;

    // As the servers read dates: "MM/dd/yyyy".
    QString startText() const { return start.toString(QStringLiteral("MM/dd/yyyy")); }
    QString endText() const { return end.toString(QStringLiteral("MM/dd/yyyy")); }
    bool operator==(const DateWindow&) const = default;
};

// The bar above a dated list: a start field, an end field and Go. The defaults are days
// counted from ScreenClock's today; a field in which no date was picked stands for its
// default.
//
// The bar keeps the window of the list's current query: apply() (Go, or the screen's first
// load) takes the fields as the new window, and until the next apply() every page and reload
// of that list sends window(), whatever the fields show meanwhile.
//
//   m_window = new DateWindowBar(this);
//   m_window->setDefaultSpan(0, 3);                       // today .. today + 3 days
//   connect(m_window, &DateWindowBar::windowChosen, m_paging, &PagedListController::reload);
//   ... page arguments: m_window->window().startText(), m_window->window().endText()
//   ... first load: m_window->apply(); m_paging->reload();
class DateWindowBar : public QWidget {
    Q_OBJECT

public:
    explicit DateWindowBar(QWidget* parent = nullptr);

    // The default window: today + startDays .. today + endDays (calendar days).
    void setDefaultSpan(int startDays, int endDays);
    // Or a window made from today by a rule (the first of the month .. tomorrow, say).
    void setDefaultRule(std::function<DateWindow(const QDate& today)> rule);
    DateWindow defaults() const;
    // What the fields say now, blanks standing for the defaults.
    DateWindow fields() const;
    // The window of the current query (the defaults until the first apply()).
    DateWindow window() const;
    // The fields become the query's window; returns it.
    DateWindow apply();
    // Empties both fields and takes the defaults as the window.
    void clear();

    DateSelectComponent* startField() const { return m_txtStart; }
    DateSelectComponent* endField() const { return m_txtEnd; }
    QPushButton* goButton() const { return m_btnGo; }

signals:
    // Go was pressed: the window was applied, page 1 of it is wanted.
    void windowChosen();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A field without a picked date shows its default date as its prompt.
    void showDefaults();

    DateSelectComponent* m_txtStart;
    DateSelectComponent* m_txtEnd;
    QPushButton* m_btnGo;
    std::function<DateWindow(const QDate& today)> m_rule;
    int m_startDays = 0;
    int m_endDays = 0;
    bool m_applied = false;
    DateWindow m_window;
};
