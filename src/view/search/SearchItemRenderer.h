#pragma once

#include <QVariant>
#include <QWidget>

class QStackedLayout;
class SarchResultByClientItemRenderer;
class SearchResultByLabItemRenderer;
class SearchResultByPetItemRenderer;

// One search row of any kind: it shows the client, patient or lab result row by the row's
// kind ("client", "pet" or "lab") and hands the row to that one.
class SearchItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit SearchItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    QString currentState() const { return m_state; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    QWidget* shown() const;

    QVariant m_data;
    QString m_state = QStringLiteral("client");
    SarchResultByClientItemRenderer* m_client;
    SearchResultByPetItemRenderer* m_pet;
    SearchResultByLabItemRenderer* m_lab;
    QStackedLayout* m_stack;
};
