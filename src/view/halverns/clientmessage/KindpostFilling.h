#pragma once

#include <QString>
#include <QVariant>

// The client-mail fillings, on the composers' shared placeholder filling: the hospital's mail
// signature and a chosen template. The patient's placeholders are filled only with a patient
// record, the client's only when the mail's data carries `clientInfo`, "&lt;appointment
// type&gt;" only with a data object; the others stay as written. Values go in HTML-escaped.
class KindpostFilling {
public:
    // The signature of the settings rows, every placeholder filled; empty when the toggle is
    // off or a row is missing.
    static QString signature(const QVariant& settingRows, const QVariant& pet, const QVariant& data,
                             const QVariant& hospital);
    // The body for a template: its list and break markup made line breaks, the "Date: ",
    // "Time: ", "Doctor: " and "Pet: " labels broken, the record placeholders filled (the
    // hospital's, web site and e-mail included, only with the hospital information), then
    // the signature appended.
    static QString templateText(const QString& templateHtml, const QVariant& pet,
                                const QVariant& data, const QVariant& hospital,
                                const QString& signature);
    // Before a send: the placeholders a body still holds, filled from the records there are
    // by now (a client picked after the signature came, say).
    static QString filledForSend(const QString& body, const QVariant& pet, const QVariant& data,
                                 const QVariant& hospital);
    // Which records a body still lacks, as a sentence; empty when it lacks none.
    static QString unfilledText(const QString& body, const QVariant& pet, const QVariant& data,
                                const QVariant& hospital);
};
