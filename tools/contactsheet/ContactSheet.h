#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// One page that shows many screenshots at a glance: a title over a grid of the pictures, each
// scaled to the same width with its name under it.
class ContactSheet {
public:
    explicit ContactSheet(QString title, int columns = 4, int tileWidth = 270);

    // Pictures that cannot be read are listed under their name as unreadable.
    QImage compose(const QStringList& pictureFiles) const;

private:
    QString m_title;
    int m_columns;
    int m_tileWidth;
};
