/*
 * Carries a hospital's name, address, contact data and logo as one copyable value that fits into a
 * QVariant.
 */
#pragma once

#include <QMetaType>
#include <QString>

// The hospital information record of the web-site tools.
struct HospitalVo {
    // Q_GADGET publishes the properties on a plain struct, without the copy ban of a QObject. A
    // new field needs its Q_PROPERTY line too, or code that goes through the meta-object will not
    // see it.
    Q_GADGET
    Q_PROPERTY(QString HospitalName MEMBER HospitalName)
    Q_PROPERTY(QString HospitalAddress MEMBER HospitalAddress)
    Q_PROPERTY(QString HospitalCity MEMBER HospitalCity)
    Q_PROPERTY(QString HospitalState MEMBER HospitalState)
    Q_PROPERTY(QString HospitalZip MEMBER HospitalZip)
    Q_PROPERTY(QString HospitalCountry MEMBER HospitalCountry)
    Q_PROPERTY(QString HospitalPhone MEMBER HospitalPhone)
    Q_PROPERTY(QString HospitalFax MEMBER HospitalFax)
    Q_PROPERTY(QString HospitalSiteUrl MEMBER HospitalSiteUrl)
    Q_PROPERTY(QString HospitalEmailSupport MEMBER HospitalEmailSupport)
    Q_PROPERTY(QString HospitalLogoType MEMBER HospitalLogoType)
    Q_PROPERTY(QString HospitalLogoBase64 MEMBER HospitalLogoBase64)
public:
    QString HospitalName;
    QString HospitalAddress;
    QString HospitalCity;
    QString HospitalState;
    QString HospitalZip;
    QString HospitalCountry;
    QString HospitalPhone;
    QString HospitalFax;
    QString HospitalSiteUrl;
    QString HospitalEmailSupport;
    QString HospitalLogoType;
    // Base64 takes 4 characters for 3 bytes, and a QString spends 2 bytes per character: a 300 kB
    // logo fills about 800 kB here.
    QString HospitalLogoBase64;
};

Q_DECLARE_METATYPE(HospitalVo)
