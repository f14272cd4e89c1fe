#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
namespace toolkit {
class AsyncImage;
}

// The content of a family row: the patient's picture, name, shortened age and weight in the
// hospital's unit, and the blue arrow.
class FamilyMemberRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit FamilyMemberRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    // A new record rewrites its Age in place and makes the weight text; the same record or
    // null changes nothing.
    void setData(const QVariant& data);
    QString weightText() const { return m_weightText; }

private:
    QVariant m_data;
    QString m_weightText;
    toolkit::AsyncImage* m_photoPet;
    QLabel* m_name;
    QLabel* m_details;
    QLabel* m_arrow;
};
