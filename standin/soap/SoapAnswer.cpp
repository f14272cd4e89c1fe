/*
 * Builds the answers a SOAP handler returns, setting `kind` together with the fields that belong
 * to it; the others keep their defaults.
 */
#include "soap/SoapAnswer.h"

#include "soap/SoapFragment.h"

SoapAnswer SoapAnswer::value(const QJsonValue& value) {
    SoapAnswer answer;
    answer.kind = Kind::Json;
    answer.json = value;
    return answer;
}

SoapAnswer SoapAnswer::fragment(const QByteArray& xml) {
    SoapAnswer answer;
    answer.kind = Kind::Xml;
    answer.xml = xml;
    return answer;
}

// The tables are turned into XML at once, so the answer is of kind Xml like any other fragment.
SoapAnswer SoapAnswer::dataSet(const QJsonObject& tables, const QString& dataSetName) {
    return fragment(SoapFragment::dataSet(tables, dataSetName));
}

// Relies on `kind` starting as Empty.
SoapAnswer SoapAnswer::empty() {
    return {};
}

SoapAnswer SoapAnswer::fault(const QString& text, const QString& code, const QString& detail) {
    SoapAnswer answer;
    answer.kind = Kind::Fault;
    answer.faultCode = code;
    answer.faultString = text;
    answer.faultDetail = detail;
    return answer;
}
