/*
 * Gathers what is needed to add a note: its author, the animal and client, the text, its type and
 * a few marks.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QtNumeric>

// A note to add.
struct AddHalvernNoteVo {
    Q_GADGET
    Q_PROPERTY(int hospitalKey MEMBER hospitalKey)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString fullname MEMBER fullname)
    Q_PROPERTY(double animalId MEMBER animalId)
    Q_PROPERTY(double clientId MEMBER clientId)
    Q_PROPERTY(QString service MEMBER service)
    Q_PROPERTY(double parentNode MEMBER parentNode)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QString paramType MEMBER paramType)
    Q_PROPERTY(QString parameter MEMBER parameter)
    Q_PROPERTY(QString noteType MEMBER noteType)
    Q_PROPERTY(QString noteId MEMBER noteId)
    Q_PROPERTY(bool isChecked MEMBER isChecked)
    Q_PROPERTY(bool isTask MEMBER isTask)
    Q_PROPERTY(bool isEncripted MEMBER isEncripted)
    Q_PROPERTY(QString subject MEMBER subject)
    Q_PROPERTY(int documentId MEMBER documentId)
    Q_PROPERTY(int uniqueId MEMBER uniqueId)
public:
    static inline const QString NOTE_TYPE_PATIENT = QStringLiteral("Patient");
    static inline const QString NOTE_TYPE_LABWORK = QStringLiteral("Labwork");
    static inline const QString NOTE_TYPE_SOAP = QStringLiteral("SOAP");
    // The text is "InvoicesItem", not the word in the constant's name; NOTE_TYPE_IMAGE likewise
    // stands for "ImagePDF". Use the constants when comparing.
    static inline const QString NOTE_TYPE_INVOICE = QStringLiteral("InvoicesItem");
    static inline const QString NOTE_TYPE_IMAGE = QStringLiteral("ImagePDF");
    static inline const QString NOTE_TYPE_VEDUZOV = QStringLiteral("VeDuzov");
    static inline const QString NOTE_TYPE_UNCATEGORIES = QStringLiteral("Uncategories");

    int hospitalKey = 0;
    QString username;
    QString fullname;
    // A double holds whole numbers exactly up to 2^53, so ids below that survive; print them
    // without an exponent or fraction.
    double animalId = 0;
    double clientId = 0;
    QString service;
    double parentNode = 0;
    QString note;
    // The default is the word "empty", five letters long, so isEmpty() is false for an untouched
    // paramType or parameter. Compare with the word itself.
    QString paramType = QStringLiteral("empty");
    QString parameter = QStringLiteral("empty");
    // Zero characters but not null: isEmpty() is true and isNull() false, while noteId below
    // starts null. The operator == treats both as equal, so only an isNull() test sees the
    // difference.
    QString noteType = QString(0, QChar());
    QString noteId;
    bool isChecked = false;
    bool isTask = false;
    // The spelling is part of the property name. Code that reads the field by name depends on it,
    // so rename it everywhere or not at all.
    bool isEncripted = false;
    QString subject;
    int documentId = 0;
    int uniqueId = 0;
};

Q_DECLARE_METATYPE(AddHalvernNoteVo)
