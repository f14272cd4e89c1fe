#pragma once

#include <QPointer>
#include <QScrollArea>

#include <functional>

namespace toolkit {
class ArrayCollection;
}
class QVBoxLayout;

// The scrolling column of rows inside a picker: one row widget per item of the caller's
// collection, rebuilt when the collection changes. A tap on a row selects it; a second tap on
// the selected row changes nothing. Scrolls by finger (kinetic), wheel or scroll bar.
class PickerList : public QScrollArea {
    Q_OBJECT

public:
    using RowFactory = std::function<QWidget*(const QVariant& item, int index, QWidget* parent)>;

    explicit PickerList(QWidget* parent = nullptr);

    void setRowFactory(RowFactory factory);
    toolkit::ArrayCollection* dataProvider() const { return m_provider; }
    void setDataProvider(toolkit::ArrayCollection* provider); // not owned

    int count() const { return int(m_rows.size()); }
    QWidget* rowAt(int index) const;

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);

    // Draws the rows again from their items.
    void rebuild();

signals:
    void selectionChanged(int index);
    void rowTapped(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<toolkit::ArrayCollection> m_provider;
    QMetaObject::Connection m_connection;
    RowFactory m_factory;
    QWidget* m_column;
    QVBoxLayout* m_layout;
    QList<QWidget*> m_rows;
    int m_selectedIndex = -1;
};
