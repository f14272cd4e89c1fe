#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
class QPushButton;

// A new client with an appointment: the client link, the web-site login (an e-mail address
// that opens the mail handler), whether access was sent, and the send-access button
// ("sendAccess" with the row). The access key is never shown.
class NewClientItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit NewClientItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

private:
    QVariant m_data;
    QPushButton* m_lblClient;
    QPushButton* m_lblAccess;
    QLabel* m_lblSent;
    QPushButton* m_btnSendAccess;
};
