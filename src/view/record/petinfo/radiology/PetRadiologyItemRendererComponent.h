#pragma once

#include <QVariant>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

// One radiology study: the tick box part, and the study part with its name, modality, date,
// status and the image link. A tick bubbles "SelectionChange"; a tap on the study part
// bubbles "onDetailView" with the study; the image link opens the study's first image.
class PetRadiologyItemRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit PetRadiologyItemRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    bool hasImages() const { return m_hasImages; }

    // The address of the study's first image; empty when it has none.
    static QString firstImage(const QVariant& study);

private:
    QVariant m_data;
    bool m_hasImages = false;
    QCheckBox* m_checkBox;
    QWidget* m_study;
    QLabel* m_name;
    QLabel* m_modality;
    QLabel* m_date;
    QLabel* m_status;
    QLabel* m_imageCount;
    QPushButton* m_imageLink;
};
