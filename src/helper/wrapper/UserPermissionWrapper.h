/*
 * Answers permission questions through static calls that share one private instance. The key
 * table, the load flags, the failure text and the completion step sit together there, so a load
 * started in one place serves each later caller. A load begins at initPermission or reload and has
 * two ends, onLoaded and onFailed; until one is reached there are no keys to answer from, so a
 * caller waits for the completion step or asks isLoading first. clearPermissions belongs between
 * two members' sessions, and a new load has to follow it before keys can be granted again.
 */
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace strandkit {
// Named but not defined here, because the header holds it just through a QPointer. A source file
// that calls through that pointer needs the full class, which must derive from QObject for
// QPointer to track it.
class DelegateInvoker;
}

// The member's permission keys at the session hospital, loaded once the hospital's data is
// in, and the answers the screens ask of them. A super user may see everything.
class UserPermissionWrapper {
public:
    // The key texts; constants that share a text name the same key.
    static inline const QString ZRPA_3RDPARTY = QStringLiteral("zrpa.3rdParty");
    // Being inline statics, these can be defined in a header that many source files include and
    // still be one object each in the program. QStringLiteral lays the characters out at compile
    // time, so putting a constant into a QStringList shares its text instead of copying it. Pass
    // the constant and not a retyped literal: a mistyped name stops the build, while a mistyped
    // text is just a key that nobody holds.
    static inline const QString ZRPA_ACTION = QStringLiteral("zrpa.Action");
    static inline const QString ZRPA_ADD_EMAIL_TO_UNSUBSCRIBE =
        QStringLiteral("zrpa.Add_Email_to_Unsubscribe");
    static inline const QString ZRPA_ALERT_HISTORY = QStringLiteral("zrpa.Alert_History");
    static inline const QString ZRPA_TASK_DASHBOARD = QStringLiteral("zrpa.Task_Dashboard");
    static inline const QString ZRPA_ANIMAL_AGE_STATISTICS =
        QStringLiteral("zrpa.Animal_Age_Statistics");
    static inline const QString ZRPA_ANIMAL_SPECIES_STATISTICS =
        QStringLiteral("zrpa.Animal_Species_Statistics");
    static inline const QString ZRPA_APPLICATION = QStringLiteral("zrpa.Application");
    static inline const QString ZRPA_APPOINTMENT_INQUIRY_STATISTICS =
        QStringLiteral("zrpa.Appointment_Inquiry_Statistics");
    static inline const QString ZRPA_AUTOMATIC_SERVICES = QStringLiteral("zrpa.Automatic_Services");
    static inline const QString ZRPA_BIRTHDAY_ECARDS = QStringLiteral("zrpa.Birthday_eCards");
    static inline const QString ZRPA_BIRTHDAY_OVERVIEW = QStringLiteral("zrpa.Birthday_Overview");
    static inline const QString ZRPA_BIRTHDAY_REPORTING = QStringLiteral("zrpa.Birthday_Reporting");
    // A lookup sees the text and not the constant's name, so read the right-hand side when tracing
    // a grant. This text ends in _Form and is a different key from ZRPA_SEND_BIRTHDAY_CARDS, which
    // ends at Cards; holding one says nothing about the other.
    static inline const QString ZRPA_SEND_BIRTHDAY_CARS_FORM =
        QStringLiteral("zrpa.Send_Birthday_Cards_Form");
    static inline const QString ZRPA_BRANDING = QStringLiteral("zrpa.Branding");
    static inline const QString ZRPA_CATEGORY = QStringLiteral("zrpa.Category");
    static inline const QString ZRPA_CHAT = QStringLiteral("zrpa.Chat");
    static inline const QString ZRPA_CLIENT_ADDED_TO_PRACTICE_MANAGEMENT =
        QStringLiteral("zrpa.Client_Added_to_Practice_Management");
    static inline const QString ZRPA_CLIENT_TRANSACTION = QStringLiteral("zrpa.Client_Transaction");
    static inline const QString ZRPA_CLIENTS_WITH_HALVERNS =
        QStringLiteral("zrpa.Clients_with_Halverns");
    // The text ends in _Settings, which the constant's name leaves out. It is a key of its own
    // beside ZRPA_HALVERNS, so a screen that needs both has to ask for both.
    static inline const QString ZRPA_CUSTOMIZE_HALVERNS =
        QStringLiteral("zrpa.Customize_Halverns_Settings");
    static inline const QString ZRPA_DASHBOARD = QStringLiteral("zrpa.Dashboard");
    static inline const QString ZRPA_DELETE = QStringLiteral("zrpa.Delete");
    static inline const QString ZRPA_DETAIL = QStringLiteral("zrpa.Detail");
    // The words are parted by spaces here, where most keys use underscores. The spaces belong to
    // the key: the same words joined by underscores would hash and compare as another text.
    static inline const QString ZRPA_DISEASES_PROFILE_MAPPING =
        QStringLiteral("zrpa.Diseases Profile Mapping");
    static inline const QString ZRPA_DUPLICATE = QStringLiteral("zrpa.Duplicate");
    static inline const QString ZRPA_EMAIL_ADDRESS_STATS =
        QStringLiteral("zrpa.Email_Address_Stats");
    static inline const QString ZRPA_FAILED_LOGIN = QStringLiteral("zrpa.Failed_Login");
    static inline const QString ZRPA_FOLLOW_UP = QStringLiteral("zrpa.Follow_Up");
    static inline const QString ZRPA_FUTURE_REMINDER = QStringLiteral("zrpa.Future_Reminders");
    static inline const QString ZRPA_GENERATE = QStringLiteral("zrpa.Generate");
    static inline const QString ZRPA_GLOBAL_SETTING = QStringLiteral("zrpa.Global_Settings");
    static inline const QString ZRPA_HOSPITAL_ALERTS_SETTING =
        QStringLiteral("zrpa.Hospital_Alerts_Setting");
    static inline const QString ZRPA_HOSPITAL_ANNOUNCEMENT_SETTING =
        QStringLiteral("zrpa.Hospital_Announcement_Setting");
    static inline const QString ZRPA_HOSPITAL_INFORMATION_SETTING =
        QStringLiteral("zrpa.Hospital_Information_Setting");
    static inline const QString ZRPA_HOSPITAL_OPERATING_HOURS_SETTING =
        QStringLiteral("zrpa.Hospital_Operating_Hours_Setting");
    static inline const QString ZRPA_HOSPITAL_REQUEST_OPTIONS =
        QStringLiteral("zrpa.Hospital_Request_Options");
    static inline const QString ZRPA_HOSPITALS = QStringLiteral("zrpa.Hospitals");
    static inline const QString ZRPA_INCORRECT_EMAIL_FORMAT =
        QStringLiteral("zrpa.Incorrect_Email_Format");
    static inline const QString ZRPA_INFORMATION_INQUIRY_STATISTICS =
        QStringLiteral("zrpa.Information_Inquiry_Statistics");
    static inline const QString ZRPA_INTRO_REPORTING = QStringLiteral("zrpa.Intro_Reporting");
    static inline const QString ZRPA_LABORATORY = QStringLiteral("zrpa.Laboratory");
    static inline const QString ZRPA_MAKE_A_CALL = QStringLiteral("zrpa.Make_A_Call");
    static inline const QString ZRPA_MY_VISIBILITY_TO_PET_OWNERS =
        QStringLiteral("zrpa.My_Visibility_To_Pet_Owners");
    static inline const QString ZRPA_VEDUZOV = QStringLiteral("zrpa.VeDuzov");
    // One space here, but an underscore in ZRPA_TELUMA_MOBILE below. Code that built key texts
    // from parts with a single joining rule would miss one of the two, which is a reason to use
    // the constants as they stand.
    static inline const QString ZRPA_TELUMA_DESKTOP = QStringLiteral("zrpa.Teluma Desktop");
    static inline const QString ZRPA_TELUMA_MOBILE = QStringLiteral("zrpa.Teluma_Mobile");
    static inline const QString ZRPA_NAVIGATION_ORV_SEARCH =
        QStringLiteral("zrpa.Navigation_OrvSearch");
    static inline const QString ZRPA_NEW_CLIENT_ADDED_PM_SOFTWARE =
        QStringLiteral("zrpa.New_Client_Added_PM_Software");
    static inline const QString ZRPA_ONLINE_ACTIVITY = QStringLiteral("zrpa.Online_Activity");
    static inline const QString ZRPA_NEWSLETTER_OVERVIEW =
        QStringLiteral("zrpa.Newsletter_Overview");
    static inline const QString ZRPA_NEWSLETTER_REPORTING =
        QStringLiteral("zrpa.Newsletter_Reporting");
    // Separate from ZRPA_SEND_NEWSLETTER, whose text stops before _Form. The birthday and reminder
    // card keys come in the same two shapes, so check which of the pair a screen means before
    // swapping them.
    static inline const QString ZRPA_SEND_NEWSLETTER_FORM =
        QStringLiteral("zrpa.Send_Newsletter_Form");
    static inline const QString ZRPA_NEWSLETTER_CREATE = QStringLiteral("zrpa.Newsletter_Create");
    static inline const QString ZRPA_NOTES = QStringLiteral("zrpa.Notes");
    static inline const QString ZRPA_NOTIFICATION = QStringLiteral("zrpa.Notification");
    static inline const QString ZRPA_PATIENT_CALCULATOR_CALCULATIONS =
        QStringLiteral("zrpa.Patient_Calculator_Calculations");
    static inline const QString ZRPA_PATIENT_SEARCH = QStringLiteral("zrpa.Patient_Search");
    static inline const QString ZRPA_PET_MEMORIAL_CARD = QStringLiteral("zrpa.Pet_Memorial_Card");
    // The text has Halvern without the final s, unlike its neighbours, so a search for
    // "zrpa.Halverns" does not find it.
    static inline const QString ZRPA_HALVERNS_CONTENT_MANAGEMENT =
        QStringLiteral("zrpa.Halvern_Content_Management");
    // This text is also the beginning of longer ones such as zrpa.Halverns_Chat and
    // zrpa.Halverns_Login. The table is a hash of whole texts, so no key implies another through a
    // shared beginning; a member may hold zrpa.Halverns_Chat without zrpa.Halverns.
    static inline const QString ZRPA_HALVERNS = QStringLiteral("zrpa.Halverns");
    static inline const QString ZRPA_HALVERNS_BROCHURE = QStringLiteral("zrpa.Halverns_Brochure");
    static inline const QString ZRPA_HALVERNS_CHAT = QStringLiteral("zrpa.Halverns_Chat");
    static inline const QString ZRPA_HALVERNS_CHAT_DISPLAY_NAME =
        QStringLiteral("zrpa.Halverns_Chat_Display_Name");
    static inline const QString ZRPA_HALVERNS_LOGIN = QStringLiteral("zrpa.Halverns_Login");
    static inline const QString ZRPA_HALVERNS_MOBILE = QStringLiteral("zrpa.Halverns_Mobile");
    static inline const QString ZRPA_PUBLISH = QStringLiteral("zrpa.Publish");
    static inline const QString ZRPA_QUARTERLY_NEWSLETTER =
        QStringLiteral("zrpa.Quarterly_Newsletter");
    static inline const QString ZRPA_QUESTION = QStringLiteral("zrpa.Question");
    // Same text as ZRPA_QUESTION, so the two cannot be granted apart: a table entry for
    // zrpa.Question answers for both. Changing the text of just one of them would split the key
    // and leave the other constant's screens on the old one.
    static inline const QString ZRPA_SURVEY_QUESTION = QStringLiteral("zrpa.Question");
    static inline const QString ZRPA_RADIOLOGY = QStringLiteral("zrpa.Radiology");
    static inline const QString ZRPA_RECENTLY_UPDATED_LABWORK =
        QStringLiteral("zrpa.Recently_Updated_Labwork");
    static inline const QString ZRPA_RECENTLY_UPDATED_MEDICAL_RECORDS =
        QStringLiteral("zrpa.Recently_Updated_Medical_Records");
    static inline const QString ZRPA_RECENTLY_UPDATED_RADIOLOGY =
        QStringLiteral("zrpa.Recently_Updated_Radiology");
    static inline const QString ZRPA_RECENTLY_VIEWED = QStringLiteral("zrpa.Recently_Viewed");
    static inline const QString ZRPA_UNASSOCIATED_LABWORK =
        QStringLiteral("zrpa.Unassociated_Labwork");
    // The text begins with the MaintenanceTask stem and ends at _Add, 40 characters in all.
    // Writing the last word out in full would turn it into a different key.
    static inline const QString ZRPA_UPDATED_MAILING_ADDRESS =
        QStringLiteral("zrpa.MaintenanceTask_Updated_Mailing_Add");
    static inline const QString ZRPA_DASHBOARD_SETTING =
        QStringLiteral("zrpa.Customize_My_Dashboard");
    static inline const QString ZRPA_RECORDS = QStringLiteral("zrpa.Records");
    static inline const QString ZRPA_RECORDS_SETTING = QStringLiteral("zrpa.Record_Settings");
    static inline const QString ZRPA_SELECT_DEFAULT_RECORD_VIEW =
        QStringLiteral("zrpa.Select_Default_Record_View");
    static inline const QString ZRPA_SHOW_DECEASED_PET = QStringLiteral("zrpa.Show_Deceased_Pet");
    // An underscore follows zrpa here instead of a dot. A filter on the prefix "zrpa." would
    // therefore drop this key, along with the four zrpa_hospital_list_ keys further down.
    static inline const QString ZRPA_SELECT_DEFAULT_SOAP =
        QStringLiteral("zrpa_Select_Default_SOAP_View");
    static inline const QString ZRPA_REMINDER_ECARDS = QStringLiteral("zrpa.Reminder_eCards");
    static inline const QString ZRPA_REMINDER_OVERVIEW = QStringLiteral("zrpa.Reminder_Overview");
    static inline const QString ZRPA_REMINDER_REPORTING = QStringLiteral("zrpa.Reminder_Reporting");
    static inline const QString ZRPA_SEND_REMINDERCARD_FORM =
        QStringLiteral("zrpa.Send_ReminderCard_Form");
    static inline const QString ZRPA_REMOVE = QStringLiteral("zrpa.Remove");
    static inline const QString ZRPA_REPORTS = QStringLiteral("zrpa.Reports");
    static inline const QString ZRPA_POSTCARD_MANAGEMENT_HALVERNS =
        QStringLiteral("zrpa.Postcard_Management_On_Halverns");
    static inline const QString ZRPA_LINK_TRACKER = QStringLiteral("zrpa.Link_Tracker");
    // The name says SCHEDULE_SETTING but the text is Customize_My_Schedule; ZRPA_SCHEDULE is a key
    // of its own. ZRPA_TASK_SETTING and ZRPA_CE_SETTING follow the same pattern beside ZRPA_TASK
    // and ZRPA_CE.
    static inline const QString ZRPA_SCHEDULE_SETTING =
        QStringLiteral("zrpa.Customize_My_Schedule");
    static inline const QString ZRPA_SCHEDULE = QStringLiteral("zrpa.Schedule");
    static inline const QString ZRPA_SHOW_PAST_APPOINTMENTS =
        QStringLiteral("zrpa.Show_Past_Appointments");
    static inline const QString ZRPA_SHOW_BOARDING_CALENDAR =
        QStringLiteral("zrpa.Show_Boarding_Calendar");
    static inline const QString ZRPA_SELECT_APPOINTMENT_FILTER =
        QStringLiteral("zrpa.Select_Appointment_Filter");
    static inline const QString ZRPA_SELECT_DEFAULT_INFO_APPOINTMENT =
        QStringLiteral("zrpa.Select_Default_Info_on_Appointment");
    static inline const QString ZRPA_SELECT_TIME_RANGE = QStringLiteral("zrpa.Select_Time_Range");
    static inline const QString ZRPA_CHOOSE_ROOMS_TO_VIEWS =
        QStringLiteral("zrpa.Choose_Rooms_to_View");
    static inline const QString ZRPA_SET_ROOM_ORDER = QStringLiteral("zrpa.Set_Room_Order");
    // The text reads Chose, while the rooms key above reads Choose. Each spelling is part of its
    // key, so neither can be worked out from the other.
    static inline const QString ZRPA_CHOOSE_DOCTOR_TO_VIEW =
        QStringLiteral("zrpa.Chose_Doctor_to_View");
    static inline const QString ZRPA_SET_DOCTOR_ORDER = QStringLiteral("zrpa.Set_Doctor_Order");
    static inline const QString ZRPA_SELECT_GHOST_APPOINTMENT =
        QStringLiteral("zrpa.Select_Ghost_Appointments");
    static inline const QString ZRPA_TASK = QStringLiteral("zrpa.Task");
    static inline const QString ZRPA_TASK_SETTING = QStringLiteral("zrpa.Customize_My_Task");
    static inline const QString ZRPA_CE_SETTING = QStringLiteral("zrpa.Customize_CE");
    static inline const QString ZRPA_SEND_PASSWORD = QStringLiteral("zrpa.Send_Password");
    static inline const QString ZRPA_SEND_HALVERNS_ACCESS =
        QStringLiteral("zrpa.Send_Halverns_Access");
    static inline const QString ZRPA_SENDING_INTRO_CONTENT =
        QStringLiteral("zrpa.Sending_Intro_Content");
    static inline const QString ZRPA_SENDING_MAILER_CONTENT =
        QStringLiteral("zrpa.Sending_Mailer_Content");
    static inline const QString ZRPA_SERVICE_INQUIRY_STATISTICS =
        QStringLiteral("zrpa.Service_Inquiry_Statistics");
    static inline const QString ZRPA_SERVICES = QStringLiteral("zrpa.Services");
    static inline const QString ZRPA_SITEMAP = QStringLiteral("zrpa.SiteMap");
    static inline const QString ZRPA_STATISTIC = QStringLiteral("zrpa.Statistic");
    // Shares its text with ZRPA_STATISTIC, as ZRPA_SURVEY_TAKER does with ZRPA_TAKER.
    // ZRPA_SURVEY_RESULT has no such twin, although its text, zrpa.Results, does not mention
    // surveys either.
    static inline const QString ZRPA_SURVEY_STATISTIC = QStringLiteral("zrpa.Statistic");
    static inline const QString ZRPA_STATUS = QStringLiteral("zrpa.Status");
    static inline const QString ZRPA_SUCCESSFULL_LOGIN = QStringLiteral("zrpa.Successfull_Login");
    static inline const QString ZRPA_SURVEY_RESULT = QStringLiteral("zrpa.Results");
    static inline const QString ZRPA_TAKER = QStringLiteral("zrpa.Taker");
    static inline const QString ZRPA_SURVEY_TAKER = QStringLiteral("zrpa.Taker");
    static inline const QString ZRPA_SURVEY_SETUP = QStringLiteral("zrpa.Survey_Setup");
    static inline const QString ZRPA_ADD_NEW_SURVEY = QStringLiteral("zrpa.Add_New_Survey");
    // The lower-case n counts: QString keys compare with case, so zrpa.Taker_Name would be a key
    // of its own. The other Taker_ keys capitalise the word after the underscore.
    static inline const QString ZRPA_TAKER_NAME = QStringLiteral("zrpa.Taker_name");
    static inline const QString ZRPA_TAKER_START = QStringLiteral("zrpa.Taker_Start");
    static inline const QString ZRPA_TAKER_COMPLETE = QStringLiteral("zrpa.Taker_Complete");
    static inline const QString ZRPA_TAKER_STATUS = QStringLiteral("zrpa.Taker_Status");
    static inline const QString ZRPA_TAKER_VIEW = QStringLiteral("zrpa.Taker_View");
    static inline const QString ZRPA_TAKER_PRINT = QStringLiteral("zrpa.Taker_Print");
    static inline const QString ZRPA_TAKER_XLS = QStringLiteral("zrpa.Taker_Xls");
    static inline const QString ZRPA_TAKER_PRINT_GLOBAL = QStringLiteral("zrpa.Taker_Print_Global");
    static inline const QString ZRPA_UNLOCK_USER = QStringLiteral("zrpa.Unlock_User");
    static inline const QString ZRPA_UNPUBLISH = QStringLiteral("zrpa.UnPublish");
    static inline const QString ZRPA_UPCOMING_APPOINTMENT =
        QStringLiteral("zrpa.Upcoming_Appointment");
    static inline const QString ZRPA_VIEWING = QStringLiteral("zrpa.Viewing");
    static inline const QString ZRPA_WATCHLIST = QStringLiteral("zrpa.Watchlist");
    static inline const QString ZRPA_WELCOME_OVERVIEW = QStringLiteral("zrpa.Welcome_Overview");
    static inline const QString ZRPA_WELCOME_REPORTING = QStringLiteral("zrpa.Welcome_Reporting");
    static inline const QString ZRPA_WHITEBOARD = QStringLiteral("zrpa.WhiteBoard");
    static inline const QString ZRPA_CE = QStringLiteral("zrpa.CE");
    static inline const QString ZRPA_SELECT_DEFAULT_CE_CALENDER =
        QStringLiteral("zrpa.Select_Default_CE_Calendar");
    static inline const QString ZRPA_SHOW_CE_CALENDER = QStringLiteral("zrpa.Show_CE_Calendar");
    static inline const QString ZRPA_LAB_ACCOUNTS = QStringLiteral("zrpa.Lab_Accounts");
    static inline const QString ZRPA_RADIOLOGY_ACCOUNTS = QStringLiteral("zrpa.Radiology_Accounts");
    // Two further keys lengthen this name: ZRPA_PHONE_SETIING adds _Phone to this exact text, and
    // the dashboard key below spells the stem differently. None of the three follows from another,
    // so each is asked for by its own constant.
    static inline const QString ZRPA_CUSTOMIZE_HOSPITAL_SETTING =
        QStringLiteral("zrpa.Customize_Hospital_Setting");
    static inline const QString ZRPA_HALVERNS_LOGIN_PAGE_SETTING =
        QStringLiteral("zrpa.Halverns_Login_Page_Setting");
    static inline const QString ZRPA_HALVERNS_RECORDS_SETTING =
        QStringLiteral("zrpa.Halverns_Records_Setting");
    static inline const QString ZRPA_HALVERNS_SURVEY_SETTING =
        QStringLiteral("zrpa.Halverns_Survey_Setting");
    static inline const QString ZRPA_ACCOUNT_INFO_SETTING =
        QStringLiteral("zrpa.Account_Info_Setting");
    static inline const QString ZRPA_REQUEST_SERVICES_SETTING =
        QStringLiteral("zrpa.Account_Info_Setting");
    static inline const QString ZRPA_HALVERNS_CHAT_SETTING =
        QStringLiteral("zrpa.Halverns_Chat_Setting");
    static inline const QString ZRPA_HALVERNS_KINDPOST_SETTING =
        QStringLiteral("zrpa.Halverns_Kindpost_Setting");
    static inline const QString ZRPA_DAILY_TASK_SETTING = QStringLiteral("zrpa.Daily_Task_Setting");
    // Maintenance_Task is two words here but one, MaintenanceTask, in ZRPA_MAINTENANCE_TASKS. The
    // settings key therefore cannot be formed by adding _Setting to the other one.
    static inline const QString ZRPA_MAINTENANCE_TASK_SETTING =
        QStringLiteral("zrpa.Maintenance_Task_Setting");
    static inline const QString ZRPA_APPOINTMENTS = QStringLiteral("zrpa.Appointments");
    static inline const QString ZRPA_EMAIL_BOUNCE_REPORTS =
        QStringLiteral("zrpa.Email_Bounce_Reports");
    static inline const QString ZRPA_ADDRESS_LINE_2 = QStringLiteral("zrpa.Address_line_2");
    static inline const QString ZRPA_ACTIVE_PATIENT_WITH_DECEASED_DATE =
        QStringLiteral("zrpa.Active_Patient_with_Deceased_Date");
    static inline const QString ZRPA_ACTIVE_PATIENT_WITH_BIRTHDAY_DATE =
        QStringLiteral("zrpa.Active_Patient_with_Birthday_Date");
    static inline const QString ZRPA_ACTIVE_PATIENT_BY_AGE =
        QStringLiteral("zrpa.Active_Patient_By_Age");
    static inline const QString ZRPA_HALVERNS_DASBOARD = QStringLiteral("zrpa.Halverns_Dasboard");
    static inline const QString ZRPA_KINDPOST = QStringLiteral("zrpa.Kindpost");
    static inline const QString ZRPA_HEALTH_LOG = QStringLiteral("zrpa.Health_Log");
    static inline const QString ZRPA_SURVEY = QStringLiteral("zrpa.Survey");
    static inline const QString ZRPA_SEND_REVIEW = QStringLiteral("zrpa.Send_Review");
    static inline const QString ZRPA_SEND_SURVEY = QStringLiteral("zrpa.Send_Survey");
    static inline const QString ZRPA_CLIENT_ACCESS = QStringLiteral("zrpa.Client_Access");
    static inline const QString ZRPA_MOBILE_ACCESS = QStringLiteral("zrpa.Mobile_Access");
    static inline const QString ZRPA_PRINT_MATERIAL = QStringLiteral("zrpa.Print_Material");
    static inline const QString ZRPA_COMMUNICATION_CENTER =
        QStringLiteral("zrpa.Communication_Center");
    static inline const QString ZRPA_DAILY_TASK = QStringLiteral("zrpa.Daily_Task");
    static inline const QString ZRPA_MARKETING_WIDGET_SETTING =
        QStringLiteral("zrpa.Marketing_Widget_Setting");
    static inline const QString ZRPA_DATA_CLEAN_UP = QStringLiteral("zrpa.Data_Clean_Up");
    static inline const QString ZRPA_EMAIL_CLEAN_UP = QStringLiteral("zrpa.Email_Clean_Up");
    static inline const QString ZRPA_MAINTENANCE_TASKS = QStringLiteral("zrpa.MaintenanceTask");
    static inline const QString ZRPA_APPOINTMENT_TASKS = QStringLiteral("zrpa.AppointmentTask");
    // The text stops at Dashbo, again at 40 characters, and has three t's in Setttings. Both are
    // part of what gets compared, so leave the literal alone even when tidying the constant's
    // name.
    static inline const QString ZRPA_CUSTOMIZE_HOSPITAL_SETTTINGS_DASHBOARD =
        QStringLiteral("zrpa.Customize_Hospital_Setttings_Dashbo");
    static inline const QString ZRPA_POSTCARD_RECIPIENTS =
        QStringLiteral("zrpa.Postcard_Recipients");
    static inline const QString ZRPA_SUPERADMIN = QStringLiteral("zrpa.SuperAdmin");
    static inline const QString ZRPA_SEND_WELCOME_MESSAGE =
        QStringLiteral("zrpa.Send_Welcome_Message");
    static inline const QString ZRPA_SEND_INTRO_MESSAGE = QStringLiteral("zrpa.Send_Intro_Message");
    static inline const QString ZRPA_SUBMITTED_REQUEST = QStringLiteral("zrpa.Submitted_Requests");
    static inline const QString ZRPA_SEND_BIRTHDAY_CARDS =
        QStringLiteral("zrpa.Send_Birthday_Cards");
    static inline const QString ZRPA_SEND_REMINDERCARD = QStringLiteral("zrpa.Send_ReminderCard");
    static inline const QString ZRPA_SEND_NEWSLETTER = QStringLiteral("zrpa.Send_Newsletter");
    static inline const QString ZRPA_POSTCARD_DATA = QStringLiteral("zrpa.Postcard_Data");
    // Managment is the spelling this key is compared by, whereas ZRPA_POSTCARD_MANAGEMENT_HALVERNS
    // has Management. The two are unrelated entries in the table.
    static inline const QString ZRPA_POSTCARD_MANAGEMENT =
        QStringLiteral("zrpa.Postcard_Managment");
    static inline const QString ZRPA_UNSUBSCRIBED_EMAIL = QStringLiteral("zrpa.Unsubscribed_Email");
    static inline const QString ZRPA_CONFIGURATION_BY_USER =
        QStringLiteral("zrpa.Configuration_by_User");
    static inline const QString ZRPA_CONFIGURATION_BY_HOSPITAL =
        QStringLiteral("zrpa.Configuration_by_Hospital");
    static inline const QString ZRPA_LABORATORY_AND_RADIOLOGY_ACCOUNT =
        QStringLiteral("zrpa.Laboratory_and_Radiology_Accounts");
    static inline const QString ZRPA_HALVERNS_LIVE_USER = QStringLiteral("zrpa.Halverns_Live_User");
    static inline const QString ZRPA_LAST_UPDATE_DATA_REPORT =
        QStringLiteral("zrpa.Last_Update_Data_Report");
    static inline const QString ZRPA_TWILIO_CALL_SMS = QStringLiteral("zrpa.Twilio_Call_SMS");
    static inline const QString ZRPA_PHONE_SETIING =
        QStringLiteral("zrpa.Customize_Hospital_Setting_Phone");
    static inline const QString ZRPA_TASK_CALENDER =
        QStringLiteral("zrpa.Customize_My_Task_Calendar");
    static inline const QString ZRPA_TASK_GRID = QStringLiteral("zrpa.Customize_My_Task_Grid");
    static inline const QString ZRPA_CAMPAIGN_JOB = QStringLiteral("zrpa.Campaign_Job");
    static inline const QString ZRPA_RESET_WELCOME_MESSAGE =
        QStringLiteral("zrpa.Reset_Welcome_Message");
    static inline const QString ZRPA_SOCIAL_TRACKER = QStringLiteral("zrpa.Social_Tracker");
    static inline const QString ZRPA_SOCIAL_DASHBOARD = QStringLiteral("zrpa.Social_Dashboard");
    static inline const QString ZRPA_SOCIAL_SCHEDULER = QStringLiteral("zrpa.Social_Scheduler");
    static inline const QString ZRPA_NCOA_REPORT = QStringLiteral("zrpa.NCOA_Report");
    static inline const QString ZRPA_HALVERNS_TERMS_CONDITIONS =
        QStringLiteral("zrpa.Halverns_Terms_Conditions");
    static inline const QString ZRPA_REVIEWS = QStringLiteral("zrpa.Reviews");
    // This and the three keys after it are lower case throughout and have zrpa_ in place of zrpa.
    // at the front. Changing their case or prefix to match the rest would make them miss the
    // table.
    static inline const QString ZRPA_HOSPITAL_LIST_BIRTHDAY =
        QStringLiteral("zrpa_hospital_list_birthday");
    static inline const QString ZRPA_HOSPITAL_LIST_REMINDER =
        QStringLiteral("zrpa_hospital_list_reminder");
    static inline const QString ZRPA_HOSPITAL_LIST_NEWSLETTER =
        QStringLiteral("zrpa_hospital_list_newsletter");
    static inline const QString ZRPA_HOSPITAL_LIST_WELCOME_MESSAGE =
        QStringLiteral("zrpa_hospital_list_welcome_message");
    static inline const QString ZRPA_REVIEW_DASHBOARD = QStringLiteral("zrpa.Review_Dashboard");
    static inline const QString ZRPA_REVIEW_DETAILS = QStringLiteral("zrpa.Review_Details");
    static inline const QString ZRPA_REVIEW_DASHBOARD_SYNC =
        QStringLiteral("zrpa.Review_Dashboard_Sync");
    static inline const QString ZRPA_SETUP_REVIEW_SOURCE =
        QStringLiteral("zrpa.Setup_Review_Source");
    static inline const QString ZRPA_REVIEW_DETAILS_ACTION =
        QStringLiteral("zrpa.Review_Details_Action");
    static inline const QString ZRPA_CLAIM_REVIEW_BUSINESS =
        QStringLiteral("zrpa.Claim_Review_Business");
    // Name and text part ways here: the constant speaks of publishing, the key is
    // Reputation_To_Halverns. Search for both when looking for where it is used.
    static inline const QString ZRPA_REPUTATION_PUBLISH_HALVERNS =
        QStringLiteral("zrpa.Reputation_To_Halverns");
    static inline const QString ZRPA_REPUTATION_FILTER = QStringLiteral("zrpa.Reputation_Filter");
    static inline const QString ZRPA_ABOUT_ORVX = QStringLiteral("zrpa.About_Orvx");
    static inline const QString ZRPA_LAST_UPDATED = QStringLiteral("zrpa.Last_Updated");
    static inline const QString ZRPA_CHOOSE_CLIENT_PET = QStringLiteral("zrpa.Choose_Client_Pet");
    static inline const QString ZRPA_MOBILE_POPUP = QStringLiteral("zrpa.Orvx_Mobile_Popup");
    // The text is Orvx_Halverns_Popup, without the word Mobile that the constant carries; the key
    // with Mobile in it is ZRPA_MOBILE_POPUP.
    static inline const QString ZRPA_HALVERNS_MOBILE_POPUP =
        QStringLiteral("zrpa.Orvx_Halverns_Popup");
    // Three longer keys begin with this text, yet nothing in the texts makes them its children. A
    // parent and its children are tied together just where a caller lists them, as in the
    // arguments of isParentMenuEnable.
    static inline const QString ZRPA_APPOINTMENT_TOOLS = QStringLiteral("zrpa.Appointment_tools");
    static inline const QString ZRPA_APPOINTMENT_TOOLS_CONFIRMATION =
        QStringLiteral("zrpa.Appointment_tools_confirmations");
    static inline const QString ZRPA_APPOINTMENT_TOOLS_FOLLOWUP =
        QStringLiteral("zrpa.Appointment_tools_follow_up");
    static inline const QString ZRPA_APPOINTMENT_TOOLS_TASKS =
        QStringLiteral("zrpa.Appointment_tools_tasks");

    // Loads the keys for HOSPITAL_KEY; onComplete runs once when the load ends either way.
    static void initPermission(std::function<void()> onComplete);
    // A plain bool cannot say why a key is refused: false may mean that it is not granted, that
    // the load is still out or that the load failed. Where that matters, as in a menu that would
    // look empty, ask isLoading and loadFailed as well.
    static bool getSinglePermission(const QString& key);
    // The result is a map, so it keeps one value per name and iterates in name order, not in the
    // order of keys. Read the answers by name. Asking a QVariantMap for a name it lacks gives an
    // invalid QVariant, which toBool turns into false.
    static QVariantMap getMultiplePermission(const QStringList& keys);
    // Gives one answer for a menu together with its entries, and does not tell which child led to
    // it. To decide on a single entry, ask getSinglePermission for that entry's key. The child
    // list comes from the caller, so an entry added to a menu has to be added to that list too.
    static bool isParentMenuEnable(const QString& parentKey, const QStringList& childKeys);
    // Hands getMultiplePermission's answer to the callback, once initPermission has run.
    static void getPermission(const QStringList& keys,
                              std::function<void(const QVariantMap&)> callback);
    // Forgets the keys (sign-out), so nothing of one member is granted to the next.
    static void clearPermissions();
    // Whether the last load failed (a fault, or an answer saying IsSuccess false), and why:
    // the menus then say so and offer to load again, instead of showing nothing.
    static bool loadFailed();
    // Whether a load is out: until it ends no key is held, and a menu says nothing yet.
    static bool isLoading();
    // Read it together with loadFailed, which is the actual test for failure; the text is there to
    // be shown to the member. It describes the last load, so take it before starting another with
    // reload.
    static QString failureReason();
    // The last load again, with its completion step.
    static void reload();

private:
    // Private, so code outside the class cannot make a second holder with its own table and flags.
    // The fields start from the values given below: no keys, nothing loaded, nothing failed,
    // nothing under way.
    UserPermissionWrapper() = default;
    // The way for the static methods, which have no object of their own, to reach the shared
    // fields. The class holds no mutex, so calls and the arrival of a load's answer belong on the
    // same thread.
    static UserPermissionWrapper& instance();
    // No field below records who is signed in, so the answer has to come from outside this object
    // and can change while the table stays the same. That is why signing out needs
    // clearPermissions as well.
    static bool hasUser();
    // Concerns the member as a whole and not one key. Since a super user may see everything, a
    // true answer has to outweigh a key that is absent from the table.
    static bool isSuperUser();
    // An answer that arrives is not yet a success, since one saying IsSuccess false counts as a
    // failed load. The failure text defaults to empty, so a caller with nothing but an answer can
    // leave it out. Both arguments are references that may be bound to temporaries, so whatever
    // must outlive the call has to be copied into a field.
    void onLoaded(const QVariant& answer, const QString& failure = {});
    // The other end of a load. It too has to lead to the completion step, because initPermission
    // promises that step on either outcome; without it a screen waiting for its keys would go on
    // waiting.
    void onFailed(const QString& reason);

    // Matches whole texts, with case: zrpa.Delete and zrpa.delete are two entries. Look keys up
    // with value() or contains(): value() gives false for an absent key and leaves the table as it
    // is, while operator[] on a non-const hash would insert the key it was asked about.
    QHash<QString, bool> m_table;
    // Kept after the call that supplied it because reload runs the same step again. Whatever the
    // callable captured stays alive as long as it is held here. Calling an empty std::function
    // throws std::bad_function_call, so test it first.
    std::function<void()> m_onComplete;
    // Needed beside the table, because an empty table alone cannot tell a member without keys from
    // a load that has not happened yet.
    bool m_initialised = false;
    // Separate from m_failureReason so that a failure without a text still counts as one.
    bool m_failed = false;
    // True from the start of a load to its end, so both ends have to clear it; left set, it would
    // keep the menus silent.
    bool m_loading = false;
    QString m_failureReason;
    // Does not own the invoker, and turns null by itself when that object is destroyed. Test it
    // before each use, since it can become null between two calls.
    QPointer<strandkit::DelegateInvoker> m_invoker;
};
