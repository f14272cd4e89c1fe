/*
 * Describes a reminder together with an optional note and link, each with a flag of its own.
 */
#pragma once

#include <QMetaType>
#include <QString>

// A reminder note.
struct ReminderNoteVo {
    Q_GADGET
    Q_PROPERTY(QString Id MEMBER Id)
    Q_PROPERTY(QString Code MEMBER Code)
    Q_PROPERTY(QString Description MEMBER Description)
    Q_PROPERTY(bool HasNote MEMBER HasNote)
    Q_PROPERTY(QString Note MEMBER Note)
    Q_PROPERTY(bool HasLink MEMBER HasLink)
    Q_PROPERTY(QString Link MEMBER Link)
    Q_PROPERTY(bool ShowNote MEMBER ShowNote)
public:
    QString Id;
    QString Code;
    QString Description;
    // Stored, not derived: filling Note leaves this false, and the same goes for Link and HasLink.
    // Set flag and text together.
    bool HasNote = false;
    QString Note;
    bool HasLink = false;
    QString Link;
    bool ShowNote = false;
};

Q_DECLARE_METATYPE(ReminderNoteVo)
