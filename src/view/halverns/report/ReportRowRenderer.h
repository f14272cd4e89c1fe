#pragma once

#include "toolkit/ItemRenderer.h"

#include <functional>

class QLabel;

// The two-line row of the report lists: the record's `Label`, a second line made from the
// record by the row's message rule (it may hold line breaks), and the blue drill arrow on the
// rows of the lists that drill. Style name "rendererStyle".
//
//   list->setItemRendererFactory(ReportRowRenderer::factory(ReportRowRenderer::totalLine, true));
class ReportRowRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    using MessageRule = std::function<QString(const QVariant& row)>;

    explicit ReportRowRenderer(MessageRule message, bool arrow, QWidget* parent = nullptr);

    // `titleField` names the record field of the first line (the survey answers' is
    // `ResponseText`, the takers' `TakerName`).
    static std::function<toolkit::ItemRenderer*()>
    factory(MessageRule message, bool arrow, const QString& titleField = QStringLiteral("Label"));

    // "Total: " and the row's `Total`.
    static QString totalLine(const QVariant& row);
    // The row's `Total` alone.
    static QString bareTotal(const QVariant& row);
    // The row's `Detail`.
    static QString detailLine(const QVariant& row);
    // `ClientName`, a line break, `Email`.
    static QString clientLines(const QVariant& row);

    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;

    QLabel* title() const { return m_title; }
    QLabel* message() const { return m_message; }
    QLabel* arrow() const { return m_arrow; }

private:
    MessageRule m_rule;
    QString m_titleField = QStringLiteral("Label");
    QLabel* m_title;
    QLabel* m_message;
    QLabel* m_arrow;
};
