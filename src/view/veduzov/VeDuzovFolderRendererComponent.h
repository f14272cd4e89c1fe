#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
class QToolButton;

// The content of a bookmark list row: an icon (folder or note sheet), the name, and at the
// right end an arrow or, after a sideways swipe, the action button. The row's look lives in
// its record's `state` ("default" or "menu"), so a recycled row shows its record's look.
// Roots (isMain true on a folder, or no isMain at all) never swipe. The action button of a
// folder row opens the folder action menu and bubbles "menuClick" with its result (empty
// when cancelled); that of a bookmark row bubbles "editBookmarkClick" with the row.
class VeDuzovFolderRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
public:
    explicit VeDuzovFolderRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    QString state() const;
    QSize sizeHint() const override;

signals:
    void dataChanged();

private:
    void onSwipe();
    void onAction();
    void showState();
    // Sub-folders and bookmarks can be edited; the roots cannot.
    bool editable() const;

    QVariant m_data;
    QLabel* m_icon;
    QLabel* m_name;
    QLabel* m_arrow;
    QToolButton* m_action;
    // The way into the actions in sight, besides the swipe.
    QToolButton* m_edit;
};
