#pragma once

#include "toolkit/ItemRenderer.h"

#include <QPixmap>

#include <functional>

class QLabel;

// The row of the menu lists: an optional picture, the row's `label`, and optionally its
// `Count` (shown when above 0) or an arrow that says the row leads on.
//
//   list->setItemRendererFactory([] { return new MenuRowRenderer(MenuRowRenderer::Arrow); });
class MenuRowRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    enum Part { Plain = 0, Count = 1, Arrow = 2 };
    // The row's picture at a size, from its record; none when not given.
    using PictureFunction = std::function<QPixmap(const QVariant& row, int size)>;

    explicit MenuRowRenderer(int parts = Plain, PictureFunction picture = {},
                             QWidget* parent = nullptr);

    // The record field shown; `label` unless set (the survey hub's entries carry `Label`).
    void setLabelField(const QString& field) { m_labelField = field; }

    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;

    QLabel* icon() const { return m_icon; }
    QLabel* label() const { return m_label; }
    QLabel* count() const { return m_count; }
    QLabel* arrow() const { return m_arrow; }

private:
    PictureFunction m_picture;
    QString m_labelField = QStringLiteral("label");
    bool m_showsCount;
    QLabel* m_icon;
    QLabel* m_label;
    QLabel* m_count;
    QLabel* m_arrow;
};
