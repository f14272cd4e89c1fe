#pragma once

#include "toolkit/LabelItemRenderer.h"

#include <QPointer>

// The row host of most lists: it holds one content component, hands it the row's data
// (through the component's "data" property) and frames it with a 10-pixel inset. It
// measures as the component's preferred width + 2 and preferred height + 20.
//
// A host subclass makes its content in its constructor:
//   explicit ScheduleRowHost(QWidget* parent = nullptr) : GenericItemRenderer(parent) {
//       setComponent(new ScheduleRow);   // a widget with Q_PROPERTY(QVariant data ...)
//   }
class GenericItemRenderer : public toolkit::LabelItemRenderer {
    Q_OBJECT

public:
    explicit GenericItemRenderer(QWidget* parent = nullptr);

    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;
    int measuredWidth() const override;

protected:
    // Drops the plain label and adopts the content, unless a component is set already.
    // `minimumHeight` is 40 for most hosts (30 for a few).
    void setComponent(QWidget* component, int minimumHeight = 40);
    void resizeEvent(QResizeEvent* event) override;

    QPointer<QWidget> component;
};
