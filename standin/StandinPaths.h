#pragma once

#include <QString>

// Where the stand-in serves each of the network's servers under its one base address.
namespace StandinPaths {
// Practice gateway and the hospital list files beside it.
inline const QString Practice = QStringLiteral("/telumapractice");
// Web-site service: its gateway, the review logo file, survey links.
inline const QString Website = QStringLiteral("/halverns");
// Client-education site.
inline const QString Partner = QStringLiteral("/partner");
// Avatar service.
inline const QString Avatar = QStringLiteral("/avatar");
// SMS provider's REST interface.
inline const QString Sms = QStringLiteral("/sms");
// Member site, at the root: its pages and its SOAP services (WSDL at PATH?WSDL).
inline const QString MemberLoginService = QStringLiteral("/members/login/OrvSecRLS.asmx");
inline const QString MemberService = QStringLiteral("/members/webservices/membership/member.asmx");
inline const QString PermissionService =
    QStringLiteral("/members/webservices/permissions/permissions.asmx");
inline const QString NotesService = QStringLiteral("/members/Tools/MyNotesWeb/MyNotes.asmx");
inline const QString VeDuzovService = QStringLiteral("/members/webservices/veduzov/veduzov.asmx");
inline const QString CalcService = QStringLiteral("/members/Calculators2/CalcService.asmx");
// The stand-in's namespace of the login service (its deployment setting points here).
inline const QString LoginServiceNamespace =
    QStringLiteral("http://standin.teluma.test/webservices/");
} // namespace StandinPaths
