#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace toolkit {

class ListView;

// One row of a ListView. The list recycles renderers: a renderer is handed the data of
// whichever row it shows now, again and again, and data may be null. Subclasses draw the
// data in setData() (call the base first or last as they need) and say how tall they are.
class ItemRenderer : public QWidget {
    Q_OBJECT

public:
    explicit ItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    virtual void setData(const QVariant& data);

    int itemIndex() const { return m_itemIndex; }
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected);

    ListView* owner() const;

    // The row's height at this width; the size hint's height unless overridden.
    virtual int measuredHeight(int width) const;
    // The width the row would like (tile and measured layouts).
    virtual int measuredWidth() const;

    // Raises a bubbling event from the row, through its list and view to the application.
    void bubble(const QString& type, const QVariant& data = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ListView;
    void setItemIndex(int index) { m_itemIndex = index; }

    QVariant m_data;
    int m_itemIndex = -1;
    bool m_selected = false;
};

} // namespace toolkit
