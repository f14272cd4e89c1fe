#pragma once

#include <QList>
#include <QString>

class QPushButton;
class QWidget;

// The page of a detail screen: its content scrolls, its buttons stay in one row below.
class DetailPage {
public:
    DetailPage() = delete;

    // Lays out `screen` (which must have no layout yet) with `content` in a scroll area named
    // `scrollName` and `buttons` (if any) in a row beneath it.
    static void build(QWidget* screen, QWidget* content, const QString& scrollName,
                      const QList<QPushButton*>& buttons);
};
