#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;

// A patient found by a search: name (red while deceased, inactive or coded), its status word,
// owner, owner's phone and weight in the hospital's unit.
class SearchResultByPetItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit SearchResultByPetItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    bool redMark() const { return m_red; }
    QString statusWord() const;
    QString weightText() const;

private:
    QVariant m_data;
    bool m_red = false;
    QString m_phone;
    QLabel* m_lblName;
    QLabel* m_lblStatus;
    QLabel* m_lblOwner;
    QLabel* m_lblPhone;
    QLabel* m_lblWeight;
    QLabel* m_lblLink;
};
