#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;

// One patient of the statistics' patient list: the patient, its species and breed, its
// birthday, the owner with phone and e-mail address, and both ids.
class AnimalStaticSpeciesItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit AnimalStaticSpeciesItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

    // The eight lines, top to bottom.
    QList<QLabel*> lines() const { return m_lines; }
    QWidget* emailContainer() const { return m_emailContainer; }
    // The birthday as the row shows it.
    static QString df(const QVariant& date);

private:
    QVariant m_data;
    QList<QLabel*> m_lines;
    QWidget* m_emailContainer;
};
