/*
 * Carries a member note for saving, with its category set beforehand.
 */
#pragma once

#include <QMetaType>
#include <QString>

// A member note to save.
struct VeDuzovNoteVo {
    Q_GADGET
    Q_PROPERTY(int noteId MEMBER noteId)
    Q_PROPERTY(QString category MEMBER category)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString expiredDate MEMBER expiredDate)
    Q_PROPERTY(QString encrypted MEMBER encrypted)
    Q_PROPERTY(QString searchText MEMBER searchText)
public:
    // Starts at -1, so 0 is not the unset value here as it is for documentId in AddHalvernNoteVo.
    int noteId = -1;
    // The same text as NOTE_TYPE_VEDUZOV in AddHalvernNoteVo; change both together.
    QString category = QStringLiteral("VeDuzov");
    QString title;
    QString content;
    QString expiredDate = QString(0, QChar());
    // A text, not a bool: even "false" counts as non-empty.
    QString encrypted = QString(0, QChar());
    QString searchText = QString(0, QChar());
};

Q_DECLARE_METATYPE(VeDuzovNoteVo)
