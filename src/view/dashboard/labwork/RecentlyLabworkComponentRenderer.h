#pragma once

#include <QRgb>
#include <QVariant>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

// The row of the labwork review lists: a patient group (it has `detail`, drawn through its
// first test) or a single test. The colour tells the review state; the tick box, the names,
// the test, the arrow, the phone and the associate link raise the bubbling events the list
// screens handle. Taps on the tick box and the names stop at the row.
class RecentlyLabworkComponentRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    static inline const QString PARENT = QStringLiteral("parent");
    static inline const QString PARENT_UNASSOCIATED = QStringLiteral("parentunassociated");
    static inline const QString CHILD = QStringLiteral("child");
    static inline const QString CHILD_UNASSOCIATED = QStringLiteral("childunassociated");

    explicit RecentlyLabworkComponentRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    QString currentState() const { return m_state; }
    QRgb colorText() const { return m_colorText; }
    QString phone() const { return m_phone; }

    // The state of a row record.
    static QString stateOf(const QVariant& record);

private:
    QVariant shownTest() const;
    void tickTapped();
    void arrowTapped();
    void testTapped();
    void ownerTapped();
    void patientTapped();
    void associateTapped();

    QVariant m_data;
    QString m_state = PARENT;
    QRgb m_colorText = 0;
    QString m_phone;
    QCheckBox* m_checkStatus;
    QPushButton* m_patient;
    QPushButton* m_client;
    QLabel* m_status;
    QPushButton* m_txtLabwork;
    QPushButton* m_lblTelp;
    QPushButton* m_associate;
    QToolButton* m_btnGo;
};
