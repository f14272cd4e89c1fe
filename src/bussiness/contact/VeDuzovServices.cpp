/*
 * Declares the bookmark operations and takes apart the link texts stored with bookmarks.
 * GetAssociatedAnimalClient picks one of three readings of a link and returns the parts as a
 * record. The adjust functions of the add and edit rows use that same reader to swap a full link
 * text for its URL. ensureWSDL starts a description load through LoadWSDL when one is needed.
 */
#include "bussiness/contact/VeDuzovServices.h"

#include "platform/soap/WebService.h"

namespace {
// Both characters together split fields, so a lone percent sign, as in "a%20b", leaves a link
// whole.
const QString FieldSeparator = QStringLiteral("%$");

// Only the URL part of a link text travels with a bookmark.
QVariant linkUrlOf(const QVariant& link) {
    // A null link stays null instead of becoming an empty text, and so does a record whose LinkURL
    // was left unset.
    if (OperationTable::isNullValue(link))
        return QVariant();
    const QString url = VeDuzovServices::GetAssociatedAnimalClient(link.toString()).LinkURL;
    return url.isNull() ? QVariant() : QVariant(url);
}
// The index counts from zero in the row's params order: link is entry 2 here and entry 3 in
// linkUrlFourth, where memberId comes first. The list must already reach that index, since writing
// through [] does not extend it.
void linkUrlThird(QString&, QVariantList& arguments) {
    arguments[2] = linkUrlOf(arguments.value(2));
}
void linkUrlFourth(QString&, QVariantList& arguments) {
    arguments[3] = linkUrlOf(arguments.value(3));
}

// The text between a field's first "=" and its next "=" (or its end).
QString valueOf(const QString& field) {
    // "ClientID=12" gives "12" and "a=b=c" gives "b"; a field without "=" gives a null text.
    const int start = field.indexOf(QLatin1Char('='));
    if (start < 0)
        return QString();
    const int end = field.indexOf(QLatin1Char('='), start + 1);
    return end < 0 ? field.mid(start + 1) : field.mid(start + 1, end - start - 1);
}

int idOf(const QString& text) {
    return OperationTable::toInt32(OperationTable::toReal(text));
}
} // namespace

void VeDuzovServices::LoadWSDL() {
    wsVeDuzov->loadWsdl(QUrl(soapDescriptionAddress(ServiceCatalog::Gateway::VeDuzovWebService)));
}

void VeDuzovServices::ensureWSDL() {
    if (!wsVeDuzov->isReady() && !wsVeDuzov->isLoading())
        LoadWSDL();
}

AssociatedPeClientVo VeDuzovServices::GetAssociatedAnimalClient(const QString& link) {
    // This test comes first, so "ClientID=5" with no separator is a plain link, kept whole as the
    // URL.
    if (!link.contains(FieldSeparator)) {
        AssociatedPeClientVo plain;
        plain.Type = QStringLiteral("undefined");
        plain.LinkURL = link;
        return plain;
    }
    if (link.startsWith(QLatin1String("ClientID=")))
        return GetAssociatedObjectPatientLink(link);
    return GetAssociatedObject(link);
}

AssociatedPeClientVo VeDuzovServices::GetAssociatedObject(const QString& link) {
    // For "u%$Client%$12%$7%$3" the URL is "u", the type "Client", and the ids 12, 7 and 3.
    // QStringList::value gives an empty text for a field past the end, so a short link does not
    // read out of range.
    const QStringList fields = link.split(FieldSeparator);
    AssociatedPeClientVo record;
    record.IsPatientLink = false;
    record.LinkURL = fields.value(0);
    if (fields.size() > 1) {
        record.Type = fields.value(1);
        record.ClientID = idOf(fields.value(2));
        record.AnimalID = idOf(fields.value(3));
        record.HospitalID = idOf(fields.value(4));
    }
    return record;
}

AssociatedPeClientVo VeDuzovServices::GetAssociatedObjectPatientLink(const QString& link) {
    const QStringList fields = link.split(FieldSeparator);
    AssociatedPeClientVo record;
    record.IsPatientLink = true;
    // Drops a fixed five characters instead of using valueOf, which would cut a URL at its own
    // "=": "Link=p?id=7" gives "p?id=7", not "p?id".
    if (fields.size() > 3)
        record.LinkURL = fields[3].mid(5);
    record.ClientID = idOf(valueOf(fields.value(0)));
    record.AnimalID = idOf(valueOf(fields.value(1)));
    if (fields.size() > 2)
        record.Type = valueOf(fields[2]);
    return record;
}

VeDuzovServices::VeDuzovServices(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("VeDuzovServices"), operations(), parent)
    , wsVeDuzov(webService(0)) {}

const OperationTable& VeDuzovServices::operations() {
    // Type letters differ between rows for the same name: memberId is u in LoadAllBookmarks but i
    // in LoadAllBookmarksForMember. EditBookMark's wire list has six entries for five params, with
    // #true between link and noteId.
    static const OperationTable table{
        {"GetMemberSince", "memberId:u"},
        {"LoadAllBookmarks", "memberId:u"},
        {"LoadBookmarksForDeletedFolder", "memberId:u folderId:u"},
        {"LoadDeletedFolders", "memberId:u"},
        {"LoadBookmarksForFolder", "memberId:u folderId:u"},
        {"AddFolder", "memberId:u parentFolderId:u title:s"},
        {"RenameFolder", "memberId:u folderId:u title:s"},
        {"DeleteFolder", "memberId:u folderId:u"},
        {"MoveFolder", "memberId:u folderId:u targetFolderId:i"},
        {.method = "AddBookmarkToFolder",
         .params = "folderId:s title:s link:s noteId:i",
         .adjust = linkUrlThird},
        {.method = "EditBookMark",
         .params = "memberId:i bookmarkId:s title:s link:s noteId:i",
         .wire = "memberId bookmarkId title link #true noteId",
         .adjust = linkUrlFourth},
        {"DeleteBookMark", "memberId:i bookmarkId:i"},
        {"MoveBookMark", "memberId:i itemId:i targetFolderId:i"},
        {"LoadDeletedBookmarks", "memberId:i"},
        {"RecoverDeletedBookmark", "memberId:i bookmarkId:i"},
        {"RecoverDeletedFolder", "memberId:i folderId:i"},
        {"SearchBookmarks",
         "memberId:i searchText:s fieldName:s=\"URLName\" first:b=false second:b=false"},
        {"DeleteAnimalAssociation", "first:i second:i third:i fourth:i fifth:i"},
        {"LoadAllBookmarksForMember", "memberId:i"},
        {"AddAnimalAssociation", "memberId:i bookmarkId:i hospitalId:i clientId:i petId:i type:s"},
        {"LoadAllDocumentsForBookmark", "memberId:i bookmarkLinkId:i"},
    };
    return table;
}
