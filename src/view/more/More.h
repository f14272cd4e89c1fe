#pragma once

#include "toolkit/View.h"

class QToolButton;
namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// The More list: the enabled menu entries that are not tabs. Opening one marks the tab the
// user is on, so that the application returns that tab to its first screen when the user
// comes back to it from another tab.
class More : public toolkit::View {
    Q_OBJECT

public:
    explicit More(QWidget* parent = nullptr);

    QToolButton* btnMore() const { return m_btnMore; }
    toolkit::ListView* list() const { return m_list; }
    toolkit::ArrayCollection* rows() const { return m_rows; }

    // Marks the tab that shows this screen: navIsMoreContent["nav<n>"] = true.
    void setStateMoreNavigation();

protected:
    void list_clickHandler(int selectedIndex);
    void btnMore_clickHandler();
    void backKey(toolkit::Event& event) override;

private:
    QToolButton* m_btnMore;
    toolkit::ArrayCollection* m_rows;
    toolkit::ListView* m_list;
};
