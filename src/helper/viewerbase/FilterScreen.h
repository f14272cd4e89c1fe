#pragma once

#include "helper/viewerbase/FilterResult.h"
#include "toolkit/View.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTabBar;

// The base of filter screens: the caller pushes it with its lists ({doctors: [...]}, or
// {filterType, doctors, rooms}); the screen shows an editable deep copy of one kind's list,
// one tick per entry, with a tab per kind when there are several. Confirm hands back a
// FilterResult with the edited copy of the kind shown (after storing its ticks when the kind
// has saved choices); cancel and the back key hand back a FilterResult that says
// "noRefresh" and carries the caller's lists untouched.
//
//   class FilterDoctorWithBouncedEmail : public FilterScreen {
//   public:
//       FilterDoctorWithBouncedEmail() {
//           setTitle(QStringLiteral("Choose Doctors"));
//           addKind(QStringLiteral("doctors"), QStringLiteral("doctor"), tr("Doctors"),
//                   QStringLiteral("selectedDoctorAppointmentBouncedEmail"));
//       }
//   };
class FilterScreen : public toolkit::View {
    Q_OBJECT

public:
    explicit FilterScreen(QWidget* parent = nullptr);

    QTabBar* tabs() const { return m_tabs; }
    QListWidget* entries() const { return m_entries; }
    QString shownKind() const { return m_shown; }

protected:
    // A kind of list: the key of its list in the data object, its filter type, its tab label
    // and the dictionary of its saved choices (none: nothing is stored).
    void addKind(const QString& listKey, const QString& filterType, const QString& label,
                 const QString& savedDictionary = {});
    void activate() override;

private:
    struct Kind {
        QString listKey;
        QString filterType;
        QString savedDictionary;
        QVariantList original;
        QVariantList copy;
    };
    void showKind(int index);
    void confirm();
    FilterResult resultWith(const QString& reqRefresh, const QVariantList& edited) const;

    QList<Kind> m_kinds;
    int m_shownIndex = 0;
    QString m_shown;
    QTabBar* m_tabs;
    QListWidget* m_entries;
    QLabel* m_noData = nullptr;
    QPushButton* m_btnConfirm;
    QPushButton* m_btnCancel;
};
