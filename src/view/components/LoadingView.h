#pragma once

#include <QWidget>

// The strip a list screen shows in its "loading" state while a page of rows is fetched:
// a background with a busy indicator and a short text in a row.
class LoadingView : public QWidget {
    Q_OBJECT

public:
    explicit LoadingView(QWidget* parent = nullptr);
};
