#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>

class QLabel;
namespace toolkit {
class ListView;
class ToggleSwitch;
} // namespace toolkit

// One menu entry in the menu settings list: a drag handle, the entry's label and its on/off
// toggle. The toggle writes the entry's `value`; pressing the handle starts moving the row in
// its list, with the list's scroll bars hidden until the press ends anywhere in the window.
class MoreItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ renderMoreData WRITE setRenderMoreData)

public:
    explicit MoreItemRenderer(QWidget* parent = nullptr);

    QVariant renderMoreData() const { return m_renderMoreData; }
    void setRenderMoreData(const QVariant& entry);

    toolkit::ToggleSwitch* toge() const { return m_toge; }
    QLabel* dragHandle() const { return m_dragHandle; }
    QLabel* label() const { return m_label; }

    void handleDragRegionMouseDown();
    void restoreTouchMode();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    toolkit::ListView* ownerList() const;

    QVariant m_renderMoreData;
    QLabel* m_dragHandle;
    QLabel* m_label;
    toolkit::ToggleSwitch* m_toge;
    QPointer<toolkit::ListView> m_draggedList;
    Qt::ScrollBarPolicy m_savedScrollBarPolicy = Qt::ScrollBarAsNeeded;
    bool m_showing = false;
};
