/*
 * Describes three SOAP services, with inputs, result type and a handler for each operation, and
 * adds them to the server. The login service has no session guard, because the token it issues is
 * what a session is later opened with. The other two set authorize, and their handlers take the
 * caller's entry from call.member. Ids are turned into integer texts by idKey before they are
 * looked up or compared, so both sides of a comparison must go through it or be stored in that
 * form.
 */
#include "member/MemberServicesModule.h"

#include <QJsonArray>

#include "StandinPaths.h"
#include "StandinServer.h"
#include "member/MemberDirectory.h"
#include "soap/SoapServiceModule.h"

namespace {
// The prefix s: marks XML Schema types; tns: marks types that a service declares itself, so a tns:
// name needs an entry in its service.types.
const QString kString = QStringLiteral("s:string");
const QString kInt = QStringLiteral("s:int");
const QString kDouble = QStringLiteral("s:double");
const QString kBoolean = QStringLiteral("s:boolean");

// Hospital ids arrive as reals ("54" or "54.0"); sample data keys them as integers.
QString idKey(double id) {
    // The cast cuts the fraction off toward zero, so 54.0 and 54.9 both give "54". The id must fit
    // into 64 bits.
    return QString::number(qint64(id));
}

SoapServiceDescription loginService(StandinServer& server) {
    SoapServiceDescription service;
    service.path = StandinPaths::MemberLoginService;
    // _x0020_ is the encoded form of a blank, which an XML name cannot contain.
    service.serviceName = QStringLiteral("Orv_x0020_RLS_x0020_Service");
    service.targetNamespace = StandinPaths::LoginServiceNamespace;
    service.operations.append(
        {QStringLiteral("RLSInitiate"),
         {{QStringLiteral("userName"), kString}, {QStringLiteral("password"), kString}},
         kString,
         [&server](const SoapCall& call) {
             MemberDirectory& directory = MemberDirectory::of(server);
             const QJsonObject member = directory.authenticate(
                 call.text(QStringLiteral("userName")), call.text(QStringLiteral("password")));
             // Refused credentials get no token.
             if (member.isEmpty())
                 return SoapAnswer::empty();
             // The token is tied to the Username from the entry and not to the typed text, so the
             // session opened with it has the data's spelling.
             return SoapAnswer::value(
                 directory.issueToken(member.value(QStringLiteral("Username")).toString()));
         }});
    // The operation is described with its inputs like the others, but it answers a fault whatever
    // the arguments are and issues no token.
    service.operations.append({QStringLiteral("RLSInitiateProxy"),
                               {{QStringLiteral("referrer"), kString},
                                {QStringLiteral("password"), kString},
                                {QStringLiteral("proxiedUser"), kString}},
                               kString,
                               [](const SoapCall&) {
                                   return SoapAnswer::fault(
                                       QStringLiteral("Proxied sign-in is not offered."));
                               }});
    return service;
}

SoapServiceDescription memberService(StandinServer& server) {
    SoapServiceDescription service;
    service.path = StandinPaths::MemberService;
    service.serviceName = QStringLiteral("Membership");
    service.targetNamespace = QStringLiteral("http://standin.teluma.test/webservices/membership/");
    // The guard also refuses a session whose security question is still unanswered, as
    // signedInMember gives an empty entry for it.
    service.authorize = MemberDirectory::signedInGuard(server);
    // WhoAmIExt passes on the entry's JSON unchanged, so these types state the layout that the
    // sample members are expected to have.
    service.types = {
        {QStringLiteral("MemberInfo"),
         {{QStringLiteral("Member"), QStringLiteral("tns:Member")},
          {QStringLiteral("OrganizationList"), QStringLiteral("tns:ArrayOfOrganization")}}},
        {QStringLiteral("Member"),
         {{QStringLiteral("FirstName"), kString},
          {QStringLiteral("LastName"), kString},
          {QStringLiteral("Community"), kString},
          {QStringLiteral("MemberId"), QStringLiteral("s:unsignedInt")},
          {QStringLiteral("MembershipType"), kString},
          {QStringLiteral("MembershipTypeId"), QStringLiteral("s:unsignedInt")},
          {QStringLiteral("Username"), kString},
          {QStringLiteral("UserNumber"), kInt}}},
        {QStringLiteral("ArrayOfOrganization"),
         {{QStringLiteral("Organization"), QStringLiteral("tns:Organization"), true}}},
        {QStringLiteral("Organization"),
         {{QStringLiteral("HospitalId"), kInt}, {QStringLiteral("HospitalName"), kString}}},
        {QStringLiteral("ArrayOfString"), {{QStringLiteral("string"), kString, true}}},
    };
    service.operations.append(
        {QStringLiteral("WhoAmIExt"),
         {},
         QStringLiteral("tns:MemberInfo"),
         [](const SoapCall& call) {
             QJsonObject info;
             // Two parts are copied and the rest of the entry, such as Password and Access, stays
             // out of the answer. Inserting a missing part adds no key, since QJsonObject drops
             // undefined values.
             info.insert(QStringLiteral("Member"), call.member.value(QStringLiteral("Member")));
             info.insert(QStringLiteral("OrganizationList"),
                         call.member.value(QStringLiteral("OrganizationList")));
             return SoapAnswer::value(info);
         }});
    service.operations.append(
        {QStringLiteral("HasAccessByName"),
         {{QStringLiteral("name"), kString}},
         kBoolean,
         [](const SoapCall& call) {
             // The name must match letter for letter. An entry without Access reads as an empty
             // list, so the answer is false.
             const QJsonArray names = call.member.value(QStringLiteral("Access")).toArray();
             return SoapAnswer::value(names.contains(call.text(QStringLiteral("name"))));
         }});
    service.operations.append(
        {QStringLiteral("AssetListForMemberAtHospital"),
         {{QStringLiteral("hospitalId"), kDouble}},
         QStringLiteral("tns:ArrayOfString"),
         [](const SoapCall& call) {
             // Assets maps hospital ids to lists of texts: 54.0 looks up "54". An id without a
             // key, such as the fallback "-1", answers an empty list.
             const QJsonObject assets = call.member.value(QStringLiteral("Assets")).toObject();
             return SoapAnswer::value(
                 assets.value(idKey(call.number(QStringLiteral("hospitalId"), -1))).toArray());
         }});
    return service;
}

SoapServiceDescription permissionService(StandinServer& server) {
    SoapServiceDescription service;
    service.path = StandinPaths::PermissionService;
    service.serviceName = QStringLiteral("Permissions");
    service.targetNamespace = QStringLiteral("http://standin.teluma.test/webservices/permissions/");
    service.authorize = MemberDirectory::signedInGuard(server);
    service.operations.append(
        {QStringLiteral("CheckPermission"),
         {{QStringLiteral("memberId"), kDouble},
          {QStringLiteral("permissionId"), kDouble},
          {QStringLiteral("area"), kString},
          {QStringLiteral("extra"), kString}},
         kBoolean,
         [&server](const SoapCall& call) {
             // A member asks about their own documents only.
             const QString memberId = idKey(call.number(QStringLiteral("memberId"), -1));
             // The fallbacks differ on purpose, -1 for the call and -2 for the entry; with equal
             // ones, a call without a memberId would match a member without a MemberId.
             const QString ownId = idKey(call.member.value(QStringLiteral("Member"))
                                             .toObject()
                                             .value(QStringLiteral("MemberId"))
                                             .toDouble(-2));
             // The data nests area, then member id, then a list of document ids. An unknown area
             // or member ends in an empty list and so in false.
             const QJsonObject areas = server.data(QStringLiteral("permissions"))
                                           .toObject()
                                           .value(call.text(QStringLiteral("area")))
                                           .toObject();
             const QJsonArray granted = areas.value(memberId).toArray();
             const QString document = idKey(call.number(QStringLiteral("permissionId"), -1));
             // With {"12": ["300"]} in the area, member 12 asking for 300.0 gets true. Asking with
             // memberId 13 gives member 12 false, whatever 13 was granted. The listed ids must be
             // texts, because contains() does not equate the number 300 with "300".
             return SoapAnswer::value(memberId == ownId && granted.contains(document));
         }});
    return service;
}
} // namespace

// Guards and handlers hold a reference to the server, so it must outlive the services added here.
void MemberServicesModule::install(StandinServer& server) {
    SoapServiceModule::addService(server, loginService(server));
    SoapServiceModule::addService(server, memberService(server));
    SoapServiceModule::addService(server, permissionService(server));
}
