#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;

// One task row: "start - end" times, the subject, the status picture, the description without
// markup and the arrow that says the row opens a detail.
class TaskItemRendererComp : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit TaskItemRendererComp(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

    // The picture name of a status: new, on hold, or done for any other status.
    static const char* statusPicture(const QString& status);
    QString shownStatusPicture() const { return m_statusPicture; }

private:
    QVariant m_data;
    QString m_statusPicture;
    QLabel* m_lblTime;
    QLabel* m_lblSubject;
    QLabel* m_imgStatus;
    QLabel* m_lblDetail;
    QLabel* m_imgArrow;
};
