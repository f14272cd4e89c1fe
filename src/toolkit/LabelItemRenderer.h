#pragma once

#include "toolkit/ItemRenderer.h"

class QLabel;

namespace toolkit {

// The plain row: one label showing the row's label field (ListView::labelField(), "label" by
// default) or the whole value when the row is plain text.
class LabelItemRenderer : public ItemRenderer {
    Q_OBJECT

public:
    explicit LabelItemRenderer(QWidget* parent = nullptr);
    void setData(const QVariant& data) override;

    QLabel* label() const { return m_label; }
    // Takes the label away, for rows that show their own content instead.
    void removeLabel();

    static QString labelText(const QVariant& data, const QString& field);

private:
    QLabel* m_label;
};

} // namespace toolkit
