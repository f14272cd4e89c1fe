#pragma once

#include <QString>

class QLabel;
class QWidget;
namespace toolkit {
class ArrayCollection;
class ListView;
class View;
} // namespace toolkit

// What a screen listing folder and bookmark rows is made of: the busy indicator, the list of
// rows, the no-data notice and the screen's "Try again" in one column, shown by the states
// "loading" (busy indicator and list), "default" (the list) and "no_data" (the notice).
class BookmarkListParts {
public:
    BookmarkListParts(toolkit::View* screen, toolkit::ArrayCollection* rows,
                      const QString& listName, const QString& noDataText, QWidget* retry);

    toolkit::ListView* list;
    QLabel* noData;
};
