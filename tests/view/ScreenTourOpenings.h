/*
 * Builds the rows of a data-driven test over the registered screens and says how each screen is
 * opened. addScreenRows registers the screens and adds their sorted names, or one shard of them,
 * as rows; openingOf then turns a name into its data, button and typed text by searching the table
 * that openings builds. The table draws on small functions that return sample records, several of
 * them shared by related screens, so a change in such a function reaches each screen that uses it.
 */
#pragma once

#include "helper/gallery/PhotoBitmap.h"
#include "helper/gallery/PhotoSubject.h"
#include "platform/amf/Record.h"
#include "toolkit/ViewRegistry.h"
#include "view/ScreenCatalog.h"
#include "vo/schedule/ScheduleFilterEntityVO.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QTest>
#include <QVariant>

// How the screen tour opens the registered screens that need data: what each is opened
// with, from the stand-in's sample data (hospital 54, client 101 Anna Berg, her dog Rex 201),
// and the button a screen's work starts with when opening alone calls nothing, with what the
// user types first. A registered
// screen without a row opens with no data. Every tour screen opens while that client and
// patient are the current ones.
struct ScreenTourOpening {
    // The name the screen is registered under, compared exactly and with case. Names that end
    // alike stay apart: UploadImageView and apptwithoutphoto.UploadImageView have a row each.
    // Renaming a screen means renaming it here too, or the lookup misses and the screen opens with
    // no data.
    QString screen;
    // Handed over in the shape the row gives it: many rows pass a Record, but the calculator
    // results take a QVariantMap, OverduePetList a QVariantList and SearchBookmarkView a plain
    // QString. An invalid QVariant stands for no data.
    QVariant data;
    QString press; // objectName of the button pressed once the screen has settled
    // Text typed into line edits (by objectName) before the press; it must stay after a failure.
    QList<QPair<QString, QString>> typed = {};
};

namespace screentour {

// Wraps the fields as a Record inside a QVariant, so that a record can itself be a field or a list
// entry of another, as Rex is in the client's Pets. Code that asks the variant for a Record finds
// one, where the bare map would be a different type.
inline QVariant record(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}

// The Pets entry and currentPatient describe the same animal, so 201 and the name Rex have to
// change in both places.
inline QVariant currentClient() {
    return record({{"HospitalId", 54},
                   {"ClientId", 101},
                   {"ClientFirst", "Anna"},
                   {"ClientLast", "Berg"},
                   {"FullName", "Anna Berg"},
                   {"ClientEmail", "anna.berg@example.com"},
                   {"Pets", QVariantList{record({{"AnimalId", 201}, {"Name", "Rex"}})}}});
}

inline QVariant currentPatient() {
    return record({{"HospitalId", 54}, {"AnimalId", 201}, {"PetId", 201}, {"Name", "Rex"}});
}

// What the survey hub hands its screens: its surveys and the one chosen.
inline QVariant surveyHandOver() {
    // Held in a variable because it is used twice: as the first entry of the list and as the
    // chosen survey. That keeps the choice one of the listed surveys, Id 2901.
    const QVariant visit =
        record({{"Id", 2901}, {"Title", "Visit satisfaction"}, {"IsPublished", true}});
    const QVariant boarding =
        record({{"Id", 2902}, {"Title", "Boarding feedback"}, {"IsPublished", false}});
    return record({{"surveyList", QVariantList{visit, boarding}}, {"selectedSurvey", visit}});
}

// A row of the day's task list, as the list hands it to the detail.
inline QVariant taskRow() {
    // Opens TelumaTaskDetail as it is, and AddTaskView after its Task text is replaced. TaskId
    // 1501 is also the task that TelumaTaskReply is opened for. CategoryName repeats the name
    // inside Categories, so the two are changed together. The dates are text in month, day, year
    // order, and the due time is one hour after the assigned one.
    return record({{"TaskId", 1501},
                   {"HospitalId", 54},
                   {"Subject", "Call Anna Berg about Rex"},
                   {"Task", "Discuss the <b>lab results</b> and the recheck."},
                   {"Status", "New"},
                   {"AssignedUsers", QVariantList{record({{"Name", "Dr. Hale"}, {"UniqueId", 8}})}},
                   {"Categories", QVariantList{record({{"Name", "Callback"}})}},
                   {"CategoryName", "Callback"},
                   {"AssignedDate", "12/31/2026 09:00:00"},
                   {"DueDate", "12/31/2026 10:00:00"},
                   {"IsRecurring", false},
                   {"TaskObjectId", 201},
                   {"Username", "jdoe"}});
}

// Title and ArticleName hold the same text, and SentEmailArticles and AssociatedArticle both open
// with this record. Link names the loopback host, so following it stays on this machine.
inline QVariant article() {
    return record({{"Title", "Caring for an older dog"},
                   {"ArticleName", "Caring for an older dog"},
                   {"Link", "http://127.0.0.1/articles/older-dog"}});
}

// Key case matters in the map: subject is lower case here while Note is not, and a key in the
// other case would be another field. The ids are those of the current client and patient, 101 and
// 201.
inline QVariant noteRow() {
    return record({{"NoteId", 1601},
                   {"NoteTypeString", "Patient"},
                   {"FromUserFullName", "Dr. Hale"},
                   {"subject", "Allergy"},
                   {"Note", "Rex reacts to penicillin."},
                   {"ClientName", "Anna Berg"},
                   {"PatientName", "Rex"},
                   {"HospitalId", 54},
                   {"ClientId", 101},
                   {"PetId", 201},
                   {"BookmarkURLId", 77}});
}

// The six rows whose screen names begin with FilterDoctor share this opening, and all of them
// press btnConfirm.
inline QVariant doctorFilterOpening() {
    QVariantList doctors;
    // Ids count up from 1 in list order: the first name gets 1, the second 2 and the third 3.
    // Putting a name in the middle would renumber those after it.
    int code = 1;
    for (const char* name : {"Dr. Hale", "Dr. Ortiz", "Dr. Nakamura"}) {
        ScheduleFilterEntityVO doctor;
        doctor.name = QString::fromLatin1(name);
        doctor.idDoctor = code++;
        // The entry stays typed as ScheduleFilterEntityVO, unlike the lists of Records elsewhere
        // in the table, so a reader has to take it out as that type.
        doctors << QVariant::fromValue(doctor);
    }
    return record({{"doctors", doctors}});
}

// An unassociated lab test of the stand-in's sample data (Max, chemistry panel).
inline QVariant unassociatedTest() {
    // TestId and Id carry one number, 541, and PetId 9101 comes back as AnimalId in PetInfo, so an
    // edit has to keep each pair equal. The detail screens get the record itself, while
    // UnassociatedListLabworkView gets it as the single entry of its Test list.
    return record(
        {{"HospitalId", 54},
         {"PetId", 9101},
         {"TestId", 541},
         {"Id", 541},
         {"Status", "UnArchived"},
         {"TestName", "Chemistry panel"},
         {"PetName", "Max"},
         {"OrderReceived", "2026/12/24"},
         {"PetInfo", record({{"AnimalId", 9101}, {"HospitalId", 54}, {"ClientId", 9001}})}});
}

// The base of the SendAppointmentReminder, SendSurvey and SendSMSView openings. Here the client
// and patient ids go by OwnerId and PatientId. A new record is built by each call, so the subject
// and message that one opening adds do not show up in another.
inline QVariant smsAppointment() {
    return record({{"Id", 2101},
                   {"OwnerId", 101},
                   {"PatientId", 201},
                   {"OwnerName", "Anna Berg"},
                   {"PatientName", "Rex"},
                   {"DoctorName", "Dr. Hale"},
                   {"StartDate", "12/28/2026"},
                   {"StartTime", "09:00 AM"},
                   {"Mobile", "+12175550111"}});
}

// The lab test row of a search, as the search results open its detail.
inline QVariant searchLabRow() {
    // Used twice: alone for LabworkDetail, and as the second result of SearchResultView, after a
    // client row with a different resultFrom. allData is present but empty, so a reader finds a
    // list with no entries, not a missing field.
    return record({{"TestId", 501},
                   {"PetId", 9001},
                   {"HospitalId", 54},
                   {"TestName", "Chemistry panel"},
                   {"OrderReceived", "2026/12/20 09:15"},
                   {"resultFrom", "Orv.VeDuzovServices.Controllers.Treatment.VevAdizService"},
                   {"allData", QVariantList{}}});
}

// LogInfo is a list even though this entry has one log record, and Photos inside it is an empty
// list, so the entry opens without pictures. The press on btnStatus starts from the status
// Pending.
inline QVariant healthLogEntry() {
    return record(
        {{"Id", 2501},
         {"Status", "Pending"},
         {"LogDate", "03/14/2026"},
         {"LogTime", "08:15 AM"},
         {"HospitalId", 54},
         {"ClientId", 101},
         {"ClientName", "Anna Berg"},
         {"AnimalId", 201},
         {"AnimalName", "Rex"},
         {"LogInfo", QVariantList{record({{"Weight", "72.1 lb"}, {"Photos", QVariantList{}}})}}});
}

// Folders nest through children, which is empty unless given: Pharmacy holds Refills and
// Questions, and both of those are leaves. NewCount is 1 for each folder and is not a sum, so
// Pharmacy reports 1 although its two children have 1 each.
inline QVariant mailFolder(int id, const QString& title, const QVariantList& children = {}) {
    return record({{"Id", id}, {"Title", title}, {"NewCount", 1}, {"children", children}});
}

// What the patient record hands its sections.
inline QVariant patientSection() {
    // The outer keys start in lower case and those inside petInfo in upper case, and the two
    // levels repeat the same ids: hospitalId and HospitalId are 54, petId and AnimalId are 201.
    // Inside petInfo the client stands under both OwnerId and ClientId. An edit has to keep all of
    // these in step.
    return record({{"hospitalId", 54},
                   {"petId", 201},
                   {"petInfo", record({{"HospitalId", 54},
                                       {"AnimalId", 201},
                                       {"OwnerId", 101},
                                       {"ClientId", 101},
                                       {"Name", "Rex"}})}});
}

// A client's web-site access row, as the access lists hand it to their details.
inline QVariant accessRow() {
    // IsLocked is true, which gives UnlockUserDetail a locked account to start from;
    // ClientAccessDetail opens with the same row. ClientName is FirstName and LastName joined, and
    // the phone number is split between AreaCode and Phone.
    return record({{"Id", 104},
                   {"PMId", 104},
                   {"Title", ""},
                   {"FirstName", "Omar"},
                   {"LastName", "Reyes"},
                   {"ClientName", "Omar Reyes"},
                   {"AccessName", "reyes104"},
                   {"AccessKey", "k0728"},
                   {"SentNotification", false},
                   {"IsLocked", true},
                   {"Group", "Clients"},
                   {"AreaCode", "309"},
                   {"Phone", "5550104"}});
}

// One login of a login report, shaped as the report shows it.
inline QVariant loginRow() {
    // AccessedDate and LoggedDate tell the same moment in two forms, the second with AM at the
    // end. FailedLoginDetail and SuccessfulLoginDetail both open with this row, so an edit reaches
    // both.
    return record({{"Id", 101},
                   {"ClientName", "Anna Berg"},
                   {"Email", "anna.berg@example.com"},
                   {"AccessedDate", "12/27/2026 08:12:00"},
                   {"LoggedDate", "12/27/2026 08:12:00 AM"},
                   {"AccessedStatus", "Failed"},
                   {"CountTimes", 3},
                   {"IPAddress", "192.0.2.101"},
                   {"UserAgent", "Mobile browser"}});
}

// Each call builds the whole table anew. The order of the rows does not matter as long as no
// screen appears twice, because the lookup stops at the first match and a second row for the same
// name would never be used.
inline QList<ScreenTourOpening> openings() {
    // The values of a row follow the order of the fields in ScreenTourOpening. A row may stop
    // early, which leaves the typed list empty, but a gap in the middle has to be written as empty
    // braces: ClientAccess has no data and still needs them before btnSearch. Where a shared
    // record needs other fields, the row calls a lambda on the spot and takes its result as the
    // data.
    return {
        {"SendAppointmentReminder",
         [] {
             QVariant row = smsAppointment();
             // The change is made through a temporary Record, yet row is what the lambda returns,
             // so this depends on the Record and the variant sharing their fields. With a separate
             // copy the subject would be lost.
             Record(Record::from(row)).set("subject", "Your appointment with Northside");
             Record(Record::from(row)).set("Message", "<p>Rex is due tomorrow.</p>");
             return row;
         }(),
         "btnSend"},
        {"SendSurvey",
         [] {
             QVariant row = smsAppointment();
             // Kept in a named variable because several fields follow. Again row is returned and
             // not this Record, so the fields have to reach it through the shared record.
             Record own = Record::from(row);
             own.set("Email", "anna.berg@example.com");
             own.set("subject", "Riverside Animal Hospital needs your feedback!");
             own.set("Message", "<p>Please review us, Anna Berg.</p>");
             own.set("isSendSurvey", false);
             return row;
         }(),
         "btnSend"},
        {"SendSurveyGlobal",
         record({{"OwnerId", 101},
                 {"PatientId", 201},
                 {"OwnerName", "Anna Berg"},
                 {"PatientName", "Rex"},
                 {"Email", "anna.berg@example.com"},
                 {"subject", "Your recent visit to Riverside Animal Hospital"},
                 {"Message", "<p>Dear Anna Berg, please review us.</p>"},
                 {"isSendSurvey", false}}),
         "btnSend"},
        {"SendSMSView",
         record({{"appointment", smsAppointment()}, {"Message", "Rex's appointment is near."}}),
         "btnSend",
         {{"txtSenderName", "Northside"}}},
        {"NotesFilter",
         record({{"noteType", "Client"}, {"noteUser", "All"}, {"addedParam", "101"}}),
         {}},
        {"NotesDetail", noteRow(), {}},
        {"BookmarkEditView",
         record({{"type", 2},
                 {"folder", record({{"id", 1}, {"name", "My Bookmarks"}, {"Type", "Folder"}})},
                 {"bookmark", record({{"URLName", "Rex - lab notes"},
                                      {"SavedURL", "http://guides.example.com/cbc"},
                                      {"SavedURLID", 3202},
                                      {"NotesId", 3401},
                                      {"dataType", "Canine"},
                                      {"clientId", 101},
                                      {"petId", 201},
                                      {"hospitalId", 54},
                                      {"isEmbedURL", true},
                                      {"isFolder", false}})}}),
         "btnSave",
         {{"txtTitle", "Rex - lab notes"}}},
        {"FolderEditView",
         record({{"type", 4},
                 {"folder", record({{"id", 3}, {"name", "Clients"}, {"Type", "Folder"}})}}),
         "btnSave",
         {{"txtName", "Clients"}}},
        {"SearchBookmarkView", QString("guide"), {}},
        {"LabworkDetail", searchLabRow(), {}},
        {"SearchFormConfig", {}, "btnSearch", {{"txClue", "Berg"}}},
        {"SearchResultView",
         QVariantMap{
             {"result",
              QVariantList{
                  record({{"resultFrom", "Orv.VeDuzovServices.Controllers.Contact.ClientService"},
                          {"ClientId", 103},
                          {"HospitalId", 54},
                          {"Name", "Lisa Moreau"},
                          {"IsActive", true},
                          {"ClientArea", "217"},
                          {"ClientPhone", "5550103"}}),
                  searchLabRow()}},
             {"filter", "all"},
             {"type", "all"}},
         "btnPhones"},
        {"HealthLogDetail", healthLogEntry(), "btnStatus"},
        {"KindpostDetailFolder",
         mailFolder(5, "Pharmacy", {mailFolder(51, "Refills"), mailFolder(52, "Questions")}),
         {}},
        {"Kindpost", mailFolder(1, "Inbox"), {}},
        {"DetailNotewView", record({{"Id", 2801}, {"InquiryId", 3101}}), {}},
        {"MessageDetail",
         record({{"Id", 2801},
                 {"InquiryId", 3101},
                 {"ClientId", 101},
                 {"Flag", "Newly"},
                 {"HasNotes", true},
                 {"Name", "Anna Berg"},
                 {"Subject", "Question about Rex's diet"},
                 {"Message", "<p>Can Rex eat <b>rice</b>?</p>"},
                 {"selectedFolder", mailFolder(1, "Inbox")}}),
         {}},
        {"SentKindpost",
         record({{"type", 1},
                 {"Id", 2801},
                 {"ClientId", 101},
                 {"clientInfo", currentClient()},
                 {"Name", "Anna Berg"},
                 {"Email", "anna.berg@example.com"},
                 {"PatientName", "Rex"},
                 {"InquiryType", "Information"},
                 {"Subject", "Question about Rex's diet"},
                 {"Message", "<p>Can Rex eat <b>rice</b>?</p>"}}),
         "btnSend",
         {{"txtSubject", "RE: Rex's diet"}}},
        {"AddNote", {}, "btnSave", {{"txtTitle", "Allergy"}}},
        {"ClientRecord", record({{"hospitalId", 54}, {"clientId", 101}}), {}},
        {"PetInfo", record({{"hospitalId", 54}, {"petId", 201}}), {}},
        {"MedicalHistoryView", patientSection(), {}},
        {"MedicalHistoryDetailView",
         record({{"HospitalId", 54},
                 {"ServiceId", 701},
                 {"AnimalId", 201},
                 {"Status", "Pending"},
                 {"Date", "2026-12-20"},
                 {"Description", "Rabies vaccine"},
                 {"Code", "S701"},
                 {"Quantity", 1},
                 {"Doctor", "Dr. Hale"}}),
         {}},
        {"SoapView", patientSection(), {}},
        {"SoapDetailView",
         record(
             {{"SOAPId", 801},
              {"SOAPDate", "2026-12-20"},
              {"Status", "Pending"},
              {"Doctor", "Dr. Hale"},
              {"ObjectiveCheck", QVariantList{record({{"Code", "Heart"}, {"Notes", QVariant()}})}},
              {"PlanList", QVariantList{record({{"Code", "Recheck"}, {"UseFor", "Plan"}})}}}),
         {}},
        {"PetRadiologyView", patientSection(), {}},
        {"PetRadiologyDetailView", record({{"HospitalId", 54}, {"StudyId", 1203}}), {}},
        {"ReminderView", patientSection(), {}},
        {"LabworkMenuView", patientSection(), {}},
        {"Labwork", patientSection(), {}},
        {"PetNotesView", patientSection(), {}},
        {"PetTaskView", patientSection(), {}},
        {"HealthLog", record({{"HospitalId", 54}, {"AnimalId", 201}, {"Name", "Rex"}}), {}},
        {"InvoiceHistoryView", patientSection(), {}},
        {"AssociatedBookmarkList", patientSection(), {}},
        {"FamilyMemberView",
         record({{"hospitalId", 54}, {"clientId", 101}, {"label", "Berg Family Members"}}),
         {}},
        {"PhotoGallery",
         QVariantMap{{"photoType", PhotoSubject::PHOTO_CLIENT},
                     {"subjectInfo", record({{"HospitalId", 54}, {"ClientId", 101}})}},
         {}},
        {"UploadImageView",
         QVariantMap{{"photoType", 1},
                     {"subjectInfo", record({{"HospitalId", 54}, {"PatientId", 201}})},
                     {"bitmapData", QVariant::fromValue(PhotoBitmap::scaleForUpload(
                                        QImage(80, 60, QImage::Format_RGB32)))}},
         "btnUpload"},
        {"SentEmailArticles", article(), "btnSend"},
        {"AssociatedArticle", article(), "btnAssociate"},
        {"AddArticlesLibrary", {}, "btnSearch", {{"txtSearch", "dog"}}},
        // A task of Anna Berg's upcoming list: its text comes with markup.
        {"UpcomingDetailView",
         record(
             {{"Source", "task"},
              {"TaskId", 1509},
              {"HospitalId", 54},
              {"StringAssign", "Sam Lee, Unassigned, Dr. Former"},
              {"AssignedUsers", QVariantList{record({{"Name", "Sam Lee"}, {"UniqueId", 10}}),
                                             record({{"Name", "Unassigned"}, {"UniqueId", 0}}),
                                             record({{"Name", "Dr. Former"}, {"UniqueId", 44}})}},
              {"Task", "<p>Weigh <b>Mimi</b> and note it in the chart.</p>"},
              {"Status", "New"},
              {"DateTime", QDateTime(QDate(2026, 12, 31), QTime(9, 0))},
              {"EndTime", QDateTime(QDate(2026, 12, 31), QTime(10, 0))}}),
         {}},
        // The editor of a task whose text comes with markup and entities.
        {"AddTaskView",
         [] {
             QVariant row = taskRow();
             // Replaces the text that taskRow set; the other fields stay. With the tags taken out
             // and the entity decoded it reads: Call each owner & note it in the chart. As in the
             // reminder row, the change has to show in row.
             Record(Record::from(row))
                 .set("Task", "<b>Call</b> each owner &amp; note it <i>in the chart</i>.");
             return row;
         }(),
         {}},
        {"BSACalcResult",
         QVariantMap{{"species", "dog"}, {"bodyWeight", 10}, {"weightUnits", "kg"}},
         {}},
        {"ChocToxCalcResult",
         QVariantMap{{"bodyWeight", 10},
                     {"weightUnits", "kg"},
                     {"quantity", 100},
                     {"quantityUnits", "gm"},
                     {"chocType", 58},
                     {"caffType", 6},
                     {"chocName", "Milk chocolate"}},
         {}},
        {"EMERCalcResult",
         QVariantMap{{"species", "dog"},
                     {"bodyWeight", 10},
                     {"weightUnits", "kg"},
                     {"conc", QVariantList{1.0, 20.0}},
                     {"dose", QVariantList{0.01, 2.0}},
                     {"names", QVariantList{"Epinephrine", "Lidocaine"}}},
         {}},
        {"CRICalcResult",
         QVariantMap{{"species", "dog"},
                     {"bodyWeight", 10},
                     {"weightUnits", "kg"},
                     {"targetDose", 10},
                     {"doseQuantityUnits", "ug"},
                     {"doseWeightUnits", "kg"},
                     {"doseTimeUnits", "min"},
                     {"concentration", 5},
                     {"concQuantityUnits", "mg"},
                     {"concVolUnits", "ml"},
                     {"method", "add"},
                     {"bagSize", 1000},
                     {"fluidRate", 2},
                     {"fluidRateWeightUnits", "kg"},
                     {"fluidRateTimeUnits", "hr"}},
         {}},
        {"BloodChemConvCalcResult",
         QVariantMap{{"analyte", "Glucose"},
                     {"unit1", "mg/dL"},
                     {"unit2", "mmol/L"},
                     {"convFactor", 0.0555},
                     {"toUS", true},
                     {"amount", 5}},
         {}},
        {"HWCalcResult",
         QVariantMap{{"negYear", 2024},
                     {"negMonth", 1},
                     {"negDay", 15},
                     {"posYear", 2024},
                     {"posMonth", 9},
                     {"posDay", 15}},
         {}},
        {"RERCalcResult",
         QVariantMap{{"species", "dog"},
                     {"bodyWeight", 16},
                     {"weightUnits", "kg"},
                     {"energyUnits", "kcal/day"},
                     {"condition", "Neutered adult"},
                     {"conditionMultiplier", 1.6}},
         {}},
        {"PHLECalcResult",
         QVariantMap{{"species", "dog"},
                     {"bodyWeight", 10},
                     {"weightUnits", "kg"},
                     {"HCTa", 75},
                     {"HCTd", 60}},
         {}},
        {"TRANCalcResult",
         QVariantMap{{"species", "dog"},
                     {"bodyWeight", 10},
                     {"weightUnits", "kg"},
                     {"HCTa", 15},
                     {"HCTt", 20},
                     {"HCTd", 45}},
         {}},
        {"FilterDoctorWithBouncedEmail", doctorFilterOpening(), "btnConfirm"},
        {"FilterDoctorWithoutEmail", doctorFilterOpening(), "btnConfirm"},
        {"FilterDoctorApptConfirmSms", doctorFilterOpening(), "btnConfirm"},
        {"FilterDoctorConfirmedAppt", doctorFilterOpening(), "btnConfirm"},
        {"FilterDoctorSendReview", doctorFilterOpening(), "btnConfirm"},
        {"FilterDoctorSendSurvey", doctorFilterOpening(), "btnConfirm"},
        {"OverduePetList",
         QVariantList{record({{"Name", "Biscuit"},
                              {"PatientId", 902},
                              {"PatientPMId", 902},
                              {"Description", "DHPP booster"},
                              {"DueDate", "11/17/2026"}})},
         {}},
        {"UnassociatedListLabworkView",
         record(
             {{"HospitalId", 54}, {"PetName", "Max"}, {"Test", QVariantList{unassociatedTest()}}}),
         {}},
        {"UnassociatedLabDetail", unassociatedTest(), {}},
        {"ChangePhoto",
         record({{"Id", 2101}, {"OwnerId", 101}, {"PatientId", 201}, {"PatientName", "Rex"}}),
         {}},
        {"apptwithoutphoto.UploadImageView",
         QVariantMap{
             {"subjectInfo",
              record({{"Id", 2101}, {"OwnerId", 101}, {"PatientId", 201}, {"PatientName", "Rex"}})},
             {"bitmapData", QVariant::fromValue(PhotoBitmap::scaleForUpload(
                                QImage(80, 60, QImage::Format_RGB32)))}},
         "btnUpload",
         {{"txtTitle", "Rex at the desk"}}},
        {"ViewUnassociatedLabworkDetail", unassociatedTest(), {}},
        {"SearchAssociatedLabworkDetail", unassociatedTest(), "btnSearch", {{"txtSearch", "Rex"}}},
        {"TelumaTaskDetail", taskRow(), "btnStatusPending"},
        {"PersonalEventDetail",
         record({{"AppointmentId", 1401},
                 {"Note", "Staff meeting"},
                 {"Description", "Practice time"},
                 {"StartDate", "12/31/2026 10:00:00"},
                 {"EndDate", "12/31/2026 11:00:00"},
                 {"EventType", "Professional"},
                 {"EventTypeString", "Professional"}}),
         {}},
        {"TelumaTaskReply", record({{"taskId", 1501}, {"hospitalId", 54}}), {}},
        // A star row of the accumulated ratings, and a sync-status row for the comments.
        {"AccumulateDetailView",
         record({{"star", 5},
                 {"count", 36},
                 {"counts", QVariantMap{{"localguide", 30}, {"petboard", 6}}},
                 {"Source", QVariantList{record({{"CodeName", "localguide"}}),
                                         record({{"CodeName", "petboard"}})}}}),
         {}},
        {"ReviewDetails", record({{"CodeName", "petboard"}, {"SourceId", 2}}), {}},
        {"SurveyStatisticView", surveyHandOver(), {}},
        {"SurveyTakerView", surveyHandOver(), {}},
        {"SurveyAlternateResultView",
         QVariantList{record({{"ResponseText", "Shorter waiting time"}, {"Total", 2}}),
                      record({{"ResponseText", "More parking"}, {"Total", 1}})},
         {}},
        {"ClientAccess", {}, "btnSearch", {{"txtSearch", "berg"}}},
        {"ClientAccessDetail", accessRow(), "btnAction"},
        {"UnlockUserDetail", accessRow(), "btnAction"},
        {"FailedLoginDetail", loginRow(), "btnAction"},
        {"SuccessfulLoginDetail", loginRow(), "btnAction"},
        {"PostcardDetailView",
         record({{"Id", 2601},
                 {"HospitalId", 54},
                 {"Dates", QVariantList{record({{"StartDate", "01/02/2027"},
                                                {"EndDate", "02/01/2027"},
                                                {"IsOverdue", false}})}}}),
         {}},
        {"PostcardRecipientDetailView", record({{"BatchId", 4101}, {"Count", 6}}), {}},
        {"UpdatedMailingAddressDetail",
         record({{"Id", 2801},
                 {"ClientName", "Tom Keller"},
                 {"OldAddress", "4 Oak Lane"},
                 {"NewAddress", "9 Birch Court"}}),
         {}},
        {"ActivePatientByAgeDetail",
         QVariantMap{{"selectedSpecies", "Canine"}, {"selectedFilter", "0-1 years"}},
         {}},
    };
}

// The opening of a registered screen; one without a row opens with no data.
inline ScreenTourOpening openingOf(const QString& screen) {
    // The table is a temporary that lives until the loop ends, so the match is returned by value;
    // a reference to it would dangle.
    for (const ScreenTourOpening& opening : openings())
        if (opening.screen == screen)
            return opening;
    // The name is kept so the result still says which screen to open; the data is an invalid
    // QVariant, the button name is empty and nothing is typed.
    return {screen, {}, {}};
}

// One data row "screen" per registered screen, by name. TELUMA_TEST_SHARD "k/n": every n-th
// screen from the k-th, so a case runs in n parts.
inline void addScreenRows() {
    // A test function reads the row with QFETCH under this same column name, so the two have to
    // match.
    QTest::addColumn<QString>("screen");
    // Has to come before names() is read, or the screens it registers would be missing from the
    // rows. FrameTestApp::close takes registered names out again, so an earlier registration
    // cannot be counted on.
    ScreenCatalog::registerAll();
    QStringList names = toolkit::ViewRegistry::names();
    // Shards are cut by position, and the parts may be separate runs, so the order has to be the
    // same in all of them; otherwise a screen could fall into two parts or none.
    names.sort();
    const QStringList shard = qEnvironmentVariable("TELUMA_TEST_SHARD").split(u'/');
    // value() returns an empty string for a missing entry and toInt() gives 0 for text that is not
    // a number, so an unset or malformed variable ends up as 0 instead of failing.
    const int part = shard.value(0).toInt();
    const int parts = shard.value(1).toInt();
    // Parts are counted from 1. An unset variable, 0/3 or 4/3 turns sharding off, and then the
    // full set of screens runs. Asking for parts above 0 also keeps the remainder below from
    // dividing by zero.
    const bool sharded = parts > 0 && part >= 1 && part <= parts;
    // With 2/3 and eight names the remainder has to be 1, so positions 1, 4 and 7 run; part 1
    // takes 0, 3 and 6, and part 3 takes 2 and 5. The parts do not overlap and together cover the
    // list. The name is both the row's tag and its value, so a failure shows which screen it was.
    for (int i = 0; i < names.size(); ++i)
        if (!sharded || i % parts == part - 1)
            QTest::newRow(qPrintable(names.at(i))) << names.at(i);
}

} // namespace screentour
