#pragma once

#include <QPointer>
#include <QWidget>

class MultiSelectComponent;
class QLabel;
class QLineEdit;
class QPushButton;
struct Fault;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit
namespace toolkit {
class ArrayCollection;
class ViewNavigator;
} // namespace toolkit

// The search of one hospital's clients, patients and lab results by a keyword and a search
// option; the answer's rows, filtered by the chosen filter, go to the result screen on the
// hosting screen's navigator. What the user typed and chose stays after a failure.
class SearchForm : public QWidget {
    Q_OBJECT

public:
    explicit SearchForm(QWidget* parent = nullptr);

    void setNavigator(toolkit::ViewNavigator* navigator);
    // After a hospital switch: the hospital in use is the one chosen, and an answer of a
    // search sent before the switch is dropped. What was typed stays.
    void followHospital();
    QString currentState() const { return m_state; }
    // The filter key the last completed search used.
    QString usedFilter() const { return m_usedFilter; }

    // The filter choices for an option type, and which of them a new list selects.
    static QVariantList filterChoices(const QString& type);

private:
    void buildFilter(const QString& type);
    void search();
    void searchEnded(strandkit::Task* task);
    void searchFailed(const Fault& fault);
    void setState(const QString& state);
    QString optionType() const;
    void selectHospitalInUse();

    QPointer<toolkit::ViewNavigator> m_navigator;
    toolkit::ArrayCollection* m_hospitals;
    toolkit::ArrayCollection* m_options;
    toolkit::ArrayCollection* m_filters;
    MultiSelectComponent* m_cbHospital;
    MultiSelectComponent* m_cbOption;
    QLineEdit* m_txClue;
    MultiSelectComponent* m_cbFilter;
    QPushButton* m_btnSearch;
    QLabel* m_busy;
    strandkit::DelegateInvoker* m_diOptionalPatienSearch;
    QString m_state = QStringLiteral("default");
    QString m_usedFilter;
    double m_searchedUnder = 0;
};
