#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;

// One note of a notes list: its type, time stamp, author, the client and patient names (each
// a link to its record, shown only when the note has it) and the text without markup, with
// the arrow that says a tap opens the note.
class NoteItemRendererComp : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString NO_CLIENT = QStringLiteral("noClient");
    static inline const QString NO_INFO = QStringLiteral("noInfo");

    explicit NoteItemRendererComp(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    // Trims ClientName and PatientName and turns a missing PetName into "", in the row itself.
    void setData(const QVariant& data);
    QString currentState() const { return m_state; }

    // "default", "noClient" or "noInfo" by the row's names.
    static QString stateOf(const QString& clientName, const QString& patientName);
    // The time stamp as the rows show it.
    static QString timeText(const QVariant& stamp);

private:
    void showState(const QString& state);

    QVariant m_data;
    QString m_state = DEFAULT;
    QLabel* m_lblType;
    QLabel* m_lblTime;
    QLabel* m_lblUser;
    QLabel* m_lblClient;
    QLabel* m_lblPatient;
    QLabel* m_lblNote;
    QLabel* m_separator;
};
