/*
 * Bundles the subject, text and draft state of a mail into one copyable value whose fields can
 * also be reached by property name.
 */
#pragma once

#include <QMetaType>
#include <QString>

// The message part of a client mail.
struct KindpostParamVo {
    Q_GADGET
    Q_PROPERTY(int RepliedOnId MEMBER RepliedOnId)
    Q_PROPERTY(int DraftId MEMBER DraftId)
    Q_PROPERTY(QString Subject MEMBER Subject)
    Q_PROPERTY(QString Message MEMBER Message)
    Q_PROPERTY(bool SaveAsDraft MEMBER SaveAsDraft)
public:
    // Both ids stay 0 until a caller sets them.
    int RepliedOnId = 0;
    int DraftId = 0;
    QString Subject;
    QString Message;
    bool SaveAsDraft = false;
};

Q_DECLARE_METATYPE(KindpostParamVo)
