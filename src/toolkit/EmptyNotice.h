#pragma once

#include <QLabel>
#include <QPointer>

namespace toolkit {

class ListView;

// The notice a list shows in its own place while it has no rows ("No results"), so that an
// empty list never reads as a blank screen. It lies over the list's viewport, follows the
// list's rows (and the collection the list is given later) and hides with the list. A screen
// that is still loading its rows turns it off with setActive(false).
class EmptyNotice : public QLabel {
    Q_OBJECT

public:
    static EmptyNotice* attach(ListView* list, const QString& text);

    bool isActive() const { return m_active; }
    void setActive(bool active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EmptyNotice(ListView* list, const QString& text);
    void follow();
    void refresh();

    QPointer<ListView> m_list;
    // Only compared: the viewport may go while the list is part way through its destruction.
    const QObject* m_viewport = nullptr;
    QMetaObject::Connection m_rows;
    QObject* m_provider = nullptr;
    bool m_active = true;
};

} // namespace toolkit
