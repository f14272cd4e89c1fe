#pragma once

#include <QRgb>
#include <QVariant>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

// The row of the recent radiology lists: a patient group (it has `detail`) with the owner
// and patient links, the arrow and the phone or associate link, or one study with its patient
// link. The colour tells the review state of the study it shows.
class RecentlyRadiologyItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit RecentlyRadiologyItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    QRgb colorText() const { return m_colorText; }

    // The record the associate link hands on: a deep copy naming the study's patient.
    static QVariant associationRecord(const QVariant& row);
    // The study's name, or the names of a group's studies (an unassociated patient's group
    // holds them under "Studies").
    static QString studyNames(const QVariant& row);

private:
    QVariant shown() const;

    QVariant m_data;
    QRgb m_colorText = 0;
    QCheckBox* m_checkStatus;
    QPushButton* m_owner;
    QPushButton* m_patient;
    QLabel* m_study;
    QLabel* m_status;
    QPushButton* m_phone;
    QPushButton* m_associate;
    QToolButton* m_btnGo;
};
