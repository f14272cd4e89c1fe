<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en_US">
<context>
    <name>AboutHelpView</name>
    <message>
        <source>About &amp; Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hospital&apos;s last update could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last updated: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccumulateDetailView</name>
    <message>
        <source>Accumulated review ratings detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccumulateReviewRatingItemRenderer</name>
    <message>
        <source>1 review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reviews</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccumulateReviewRatingRenderer</name>
    <message>
        <source>1 star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccumulatedReviewRatingView</name>
    <message>
        <source>Hospital accumulated review ratings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the ratings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActivePatientByAge</name>
    <message>
        <source>Active Patient by Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The age chart failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddArticlesLibrary</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No articles were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Article Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the site&apos;s answer could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The article search failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search articles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associate Article</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddEvent</name>
    <message>
        <source>Personal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end can&apos;t be before the start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddNote</name>
    <message>
        <source>Choose a patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your note was saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please give the note a title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please write the note&apos;s text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddTaskView</name>
    <message>
        <source>Choose a patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the categories and users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The task&apos;s patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The due date can&apos;t be before the assigned date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose at least one weekday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of repetitions must be at least 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose at least one category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of repetitions can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertDashboardView</name>
    <message>
        <source>Alert History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no alerts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the alert history</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnimalAgeStaticView</name>
    <message>
        <source>Animal Age Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnimalSpeciesStaticView</name>
    <message>
        <source>Animal Species Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnimalStaticSpeciesItemRenderer</name>
    <message>
        <source>Species: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient ID: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner ID: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppToolsView</name>
    <message>
        <source>Appointment Tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppoinmentInquiryReportView</name>
    <message>
        <source>Appointment Inquiry Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppointmentListFrame</name>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No appointments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the appointments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hospital&apos;s doctors could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctor Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking as reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmarking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hospital&apos;s information could not be loaded. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppointmentRowComponent</name>
    <message>
        <source>Confirmed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApptConfirmByCall</name>
    <message>
        <source>Call Reminder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApptConfirmByEmailMsg</name>
    <message>
        <source>Send Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hospital has no email template to remind the client with.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApptConfirmBySms</name>
    <message>
        <source>Send Text Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hospital&apos;s information could not be loaded. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApptNonSchedulePetOverdueView</name>
    <message>
        <source>Overdue Pets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApptWithoutPhotoItemRenderer</name>
    <message>
        <source>Upload Photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssociatedArticle</name>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated Article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associating the article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associate with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client&apos;s record has not loaded yet: nothing was associated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please pick a patient first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Article associated with %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssociatedBookmarkList</name>
    <message>
        <source>None of your bookmarks is linked to this patient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the patient&apos;s bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttachmentVeDuzovGallery</name>
    <message>
        <source>This note has no attachments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One per page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BSACalc</name>
    <message>
        <source>Body Surface Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BSACalcResult</name>
    <message>
        <source>Body Surface Area Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BloodChemConvCalc</name>
    <message>
        <source>Unit Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SI to US</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US to SI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an analyte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The analyte&apos;s conversion factor in the list is not a number above 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BloodChemConvCalcResult</name>
    <message>
        <source>Unit Conversion Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookmarkAddress</name>
    <message>
        <source>This address cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookmarkEditView</name>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the bookmark&apos;s note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the bookmark&apos;s records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linking the bookmark to its record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording the bookmark&apos;s record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bookmark&apos;s note could not be loaded. Load it again before saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the date the note expires on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server named no note, so the bookmark was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding the bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your bookmark was added successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your bookmark was edited successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this bookmark?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your bookmark was deleted successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to restore this bookmark?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring the bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your bookmark was restored successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A link title can be at most 50 characters long. Press OK to shorten it, or Cancel to edit it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a bookmark name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The due date you chose is in the past. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear this note?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookmarkLinkList</name>
    <message>
        <source>Linked records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookmarkNoteSection</name>
    <message>
        <source>Encrypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No expiry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expires on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write your note here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRICalc</name>
    <message>
        <source>CRI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target dose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dose per</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentration of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bag size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other bag size (ml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluid rate (ml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid bag size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drug&apos;s share of the fluid cannot be worked out from these values.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRICalcResult</name>
    <message>
        <source>CRI Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalcInputScreen</name>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculator&apos;s list could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalcListFile</name>
    <message>
        <source>The deployment names no address for this list (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is not readable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is not readable: it has no %1 element.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalcResultScreen</name>
    <message>
        <source>Back to inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculation could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalculatorView</name>
    <message>
        <source>Calculators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking which calculators you may use...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No calculator is available to you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some calculators could not be checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 permission check failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 permission checks failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CallFailure</name>
    <message>
        <source>This screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraCapture</name>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangePhoto</name>
    <message>
        <source>Add Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No photos yet. Add Photo takes or picks one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an image.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartPanel</name>
    <message>
        <source>No data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Chat</name>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChocToxCalc</name>
    <message>
        <source>Chocolate Toxicity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a chocolate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% cocoa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cocoa %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity eaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chocolate&apos;s figures in the list are not numbers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChocToxCalcResult</name>
    <message>
        <source>Chocolate Toxicity Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the service gave none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dose Theobromine Received: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dose Caffeine Received: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Dose Methylxanthine: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anticipated Outcome: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClaimYourBusinessView</name>
    <message>
        <source>Claim Your Business</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClaimYourBussinesItemRenderer</name>
    <message>
        <source>Visit the review site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to claim your business</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CleanUpReviewList</name>
    <message>
        <source>Mark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientAccessDetail</name>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending the Halverns access</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientEducationView</name>
    <message>
        <source>No articles are associated with this client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Education</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the client&apos;s articles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing the article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Association</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client&apos;s record has not loaded yet, so no articles can be listed. Open the client again and retry.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientRecord</name>
    <message>
        <source>Client Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming Appointments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Education</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client record could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos of the client</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientTransactionView</name>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transactions in this range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodeWords</name>
    <message>
        <source>Not archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image/PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post to Orv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed Appointments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointments Without Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointments With Bounced Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm by Text Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm by Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm by Email Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a Survey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue Pets Not Scheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointments Without Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Clients With Appointments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassociated Labwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computed radiography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CT scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital X-ray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MRI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuclear medicine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultrasound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angiography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>µg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>µl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Former staff member</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmationsView</name>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow-Up List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateChooser</name>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateWindowBar</name>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatedAppointmentList</name>
    <message>
        <source>No appointments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the appointments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayStepper</name>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayTaskList</name>
    <message>
        <source>Loading the tasks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tasks on this day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the tasks of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultNoHospital</name>
    <message>
        <source>Orv Navigation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailNotewView</name>
    <message>
        <source>Detail Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no notes on this inquiry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrillBar</name>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrillDownFrame</name>
    <message>
        <source>The report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EMERCalc</name>
    <message>
        <source>Emergency Drugs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drug list has not been loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EMERCalcResult</name>
    <message>
        <source>Emergency Drugs Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditStatusView</name>
    <message>
        <source>No statuses are available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Edit Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The watchlist statuses could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This patient is not on the watchlist: there is nothing to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statuses could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmailAddressView</name>
    <message>
        <source>Email Address Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Based on Avimark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Based on Active Clients</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmailCleanUpMainView</name>
    <message>
        <source>Incorrect Email Format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmergencyDrugInput</name>
    <message>
        <source>mg/ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg/kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 concentration, mg/ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dose, mg/kg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FamilyMemberRendererComponent</name>
    <message>
        <source>Deceased</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FamilyMemberView</name>
    <message>
        <source>The family members could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterDoctorApptConfirmSms</name>
    <message>
        <source>Choose Doctors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterDoctorConfirmedAppt</name>
    <message>
        <source>Choose Doctors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterDoctorSendReview</name>
    <message>
        <source>Choose Doctors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterDoctorSendSurvey</name>
    <message>
        <source>Choose Doctors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterDoctorWithBouncedEmail</name>
    <message>
        <source>Choose Doctors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterDoctorWithoutEmail</name>
    <message>
        <source>Choose Doctors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterScreen</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to choose from.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderActionMenu</name>
    <message>
        <source>Edit Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderEditView</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your folder was added successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server gave the new folder no id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your folder was edited successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your folder was deleted successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FollowUpDashboard</name>
    <message>
        <source>Marking the follow-ups %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow-Up List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No follow-ups due.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the follow-ups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please tick the items to mark as completed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FollowUpDashboardDetail</name>
    <message>
        <source>Show Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completing the follow-ups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting the follow-ups back to pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked as completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please tick the items to mark as completed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FollowUpView</name>
    <message>
        <source>Follow Up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FutureReminderView</name>
    <message>
        <source>Future Reminders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupDetail</name>
    <message>
        <source>No items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every item here is reviewed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HWCalc</name>
    <message>
        <source>Heartworm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last negative test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HWCalcResult</name>
    <message>
        <source>Heartworm Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service&apos;s answer could not be read: it gave no latest infection date in month/day/year form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Susceptibility Window: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earliest possible infection date: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest possible infection date: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HalvernLoginDayView</name>
    <message>
        <source>No one signed in on this day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the day&apos;s logins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewing Pages </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewing Page </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HalvernLoginView</name>
    <message>
        <source>Halverns Logins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful Logins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed Login Attempts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HalvernReportView</name>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HalvernsView</name>
    <message>
        <source>Halverns</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HealthLogDetail</name>
    <message>
        <source>Nothing was logged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health Log Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as Pending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HematocritCalcScreen</name>
    <message>
        <source>Species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current hematocrit (HCTa) %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HospitalListConfiguration</name>
    <message>
        <source>Select Hospital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HospitalReviewView</name>
    <message>
        <source>Review Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review Sync Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim Your Business</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reputation Management</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HospitalSyncItemRenderer</name>
    <message>
        <source>See the reviews</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HospitalSyncRenderer</name>
    <message>
        <source>1 review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, average %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not synchronized yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HospitalSyncStatus</name>
    <message>
        <source>Review Sync Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InformationInquiryView</name>
    <message>
        <source>Information Inquiry Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvitationComposer</name>
    <message>
        <source>The message templates could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Survey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surveys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending the invitation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvoiceHistoryRendererComponent</name>
    <message>
        <source>Invoice %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qty: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvoiceHistoryView</name>
    <message>
        <source>This patient has no invoices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the invoices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patient&apos;s record has not loaded yet, so its invoices cannot be listed. Open the patient again and retry.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kindpost</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no messages in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking as read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking as new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing the messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected messages permanently?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected messages?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KindpostFolder</name>
    <message>
        <source>Client Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the folders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabDetailItemRenderer</name>
    <message>
        <source>Note: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabParameterList</name>
    <message>
        <source>A radiology study has no measured values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No measured values for this result.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabResultOpener</name>
    <message>
        <source>Loading the lab results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Labwork</name>
    <message>
        <source>This patient has no lab tests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the lab tests</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabworkDetail</name>
    <message>
        <source>Loading the lab results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordered: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not reviewed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabworkItemRendererComponent</name>
    <message>
        <source>Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not reviewed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabworkMenuView</name>
    <message>
        <source>Labwork &amp; Radiology</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabworlDetailTestName</name>
    <message>
        <source>No results for this test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lab Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LatestCall</name>
    <message>
        <source>The request was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkTrackerRendererComponent</name>
    <message>
        <source>Clicks: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> | Unique: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not clicked yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last click: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkTrackerView</name>
    <message>
        <source>No tracked links.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the tracked links</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingView</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDetail</name>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending the Halverns access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginReportView</name>
    <message>
        <source>Mark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading hospital...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to Orvx...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username can&apos;t be blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password can&apos;t be blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid username or password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Reload to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not the answer to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainSurveyView</name>
    <message>
        <source>Survey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Survey Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Survey Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MedicalHistoryDetailView</name>
    <message>
        <source>Medical History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctor:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MedicalHistoryView</name>
    <message>
        <source>No medical records to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the medical history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MedicalRecordDetailView</name>
    <message>
        <source>Marking the medical records reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking the medical records pending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MedicalRecordView</name>
    <message>
        <source>Marking the medical records %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recently updated medical records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the medical records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuListView</name>
    <message>
        <source>Switch Hospital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing here is available to you at this hospital.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing here is available to you at %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Hospital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Survey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This screen is not available yet: nothing happens.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuSettingView</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your menu settings are used for now but could not be saved on this device, so they will be lost when the application restarts (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageComposerCore</name>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>patient record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>client record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hospital record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>appointment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 %2 missing, so %3 cannot be filled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDetail</name>
    <message>
        <source>Message Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned to: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last web-site login: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove this message permanently?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove this message?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>More</name>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing here is available to you at this hospital.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiSelectChooser</name>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiSelectComboBox</name>
    <message>
        <source>%1 items selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewClientItemRenderer</name>
    <message>
        <source>Send Halverns Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access sent before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access not sent yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewClientRegistrationView</name>
    <message>
        <source>New Client Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Clients</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewClientView</name>
    <message>
        <source>Halverns access sent successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending the Halverns access</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoHospitalMessage</name>
    <message>
        <source>Do not show this message again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orv&apos;s Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account is not linked to a hospital of your own. To work with your hospital&apos;s data, see &lt;a href=&quot;desktop&quot;&gt;Teluma Desktop&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteItemRendererComp</name>
    <message>
        <source>by: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>No notes match the filter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the hospital&apos;s staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotesDetail</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your note was deleted successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotesFilter</name>
    <message>
        <source>Only notes with attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnlineActivityView</name>
    <message>
        <source>Online Activity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverduePetList</name>
    <message>
        <source>Overdue Pets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PHLECalc</name>
    <message>
        <source>Phlebotomy Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired hematocrit (HCTd) %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PHLECalcResult</name>
    <message>
        <source>Phlebotomy Volume Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagedListController</name>
    <message>
        <source>Loading the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatientReviewList</name>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking as reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmarking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatientStatisticView</name>
    <message>
        <source>Loading the patients</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PersonalEventDetail</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Event Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PersonalEventView</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the events...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No events on this day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the events</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PetInfo</name>
    <message>
        <source>Patient Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patient record could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The owner of the patient could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos of the patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deceased</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PetNotesView</name>
    <message>
        <source>No notes are associated with this patient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the patient&apos;s notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PetRadiologyDetailView</name>
    <message>
        <source>This study has no notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiology Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the study&apos;s notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PetRadiologyItemRendererComponent</name>
    <message>
        <source>View Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PetRadiologyView</name>
    <message>
        <source>No radiology studies are linked to this patient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the radiology studies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing the studies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a test to unassociate.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PetTaskView</name>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoGallery</name>
    <message>
        <source>Loading the photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting the profile picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No photos yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as profile picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This record has no id yet, so its photos cannot be listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile picture was changed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected image?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoPicker</name>
    <message>
        <source>Upload photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a picture that can be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera capture screen is not supported on this device: no camera was found. Choose a photo from the gallery instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be loaded. Please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoRenderer</name>
    <message>
        <source>Delete photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected image?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoTurnView</name>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed: the picture could not be encoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupAllPhone</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PostCardClientView</name>
    <message>
        <source>Approve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Back Approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date range %1: %2 - %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postcard without dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postcard from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PostVisitInvitationList</name>
    <message>
        <source>The hospital has no survey template to invite the client with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hospital has no review template to invite the client with.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PostcardRecipientDetailView</name>
    <message>
        <source>Mark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Not Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PostcardRevipientView</name>
    <message>
        <source>Mark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Not Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Send Survey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the patients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deceased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This link has no address, so it cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This link cannot be opened: &quot;%1&quot; is not a web, telephone or e-mail address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application on this device could open &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teluma Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the recipient batches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No client found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed Logins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful Logins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the logins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the locked accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiving the lab results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unarchiving the lab results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Approved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Awaiting Approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the postcard data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date ranges: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the changed addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application on this device can call %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application on this device can write to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logins in this range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No locked accounts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No postcard entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipient batches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No changed addresses.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RERCalc</name>
    <message>
        <source>Energy Requirements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The condition&apos;s factor in the list is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RERCalcResult</name>
    <message>
        <source>Energy Requirements Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentlyRadiologyDetailView</name>
    <message>
        <source>Recently Updated Radiology Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No studies to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking the studies reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking the studies pending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentlyUpdateRadiologyView</name>
    <message>
        <source>Marking the radiology %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recently updated radiology.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the radiology</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentlyUpdatedLabwork</name>
    <message>
        <source>No recently updated labwork.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the labwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking the labwork %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentlyUpdatedLabworkDetail</name>
    <message>
        <source>Marking the tests reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking the tests pending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentlyViewedDashboard</name>
    <message>
        <source>Recently Viewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not viewed any record in the last %1 days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the recently viewed records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderRendererComponent</name>
    <message>
        <source>Suspended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>due %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderView</name>
    <message>
        <source>This patient has no reminders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the reminders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportRowRenderer</name>
    <message>
        <source>Total: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportScreen</name>
    <message>
        <source>&quot;%1&quot; names no period of the report: nothing to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RetryButton</name>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewChartView</name>
    <message>
        <source>There are no reviews to show.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewDashboardMenuView</name>
    <message>
        <source>Where do people talk about your hospital?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hospital accumulated review ratings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hospital popularity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline of your hospital&apos;s reviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewDetails</name>
    <message>
        <source>Review Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a review site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the review sites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the reviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This hospital has no review sites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no reviews from this site.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewGroupScreen</name>
    <message>
        <source>Show Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked as reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked as not reviewed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewListScreen</name>
    <message>
        <source>Show Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewMarker</name>
    <message>
        <source>The hospital has changed; the list is loading again. Please mark the rows once it has.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please tick at least one row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed for %2 of %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewSourceChart</name>
    <message>
        <source>Loading the review sites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no reviews to show.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewSourceList</name>
    <message>
        <source>Loading the review sites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This hospital has no review sites.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewSources</name>
    <message>
        <source>Synchronized %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at no known time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewView</name>
    <message>
        <source>Hospital popularity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SarchResultByClientItemRenderer</name>
    <message>
        <source>(inactive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More phone numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 patients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the phone numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client has no phone number on their account.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleDetail</name>
    <message>
        <source>Appointment Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boarding Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facility</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleFilter</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointment Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show kept appointments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show canceled appointments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show no-shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show rescheduled appointments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show late appointments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleRendererComponent</name>
    <message>
        <source>Block Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, no room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleView</name>
    <message>
        <source>Patients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boarding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is scheduled for this day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the doctors and rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The call was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchAssociatedLabworkDetail</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient or client name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for the patient to associate this result with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching the patients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No patient was found for &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associating the lab results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to a hospital other than this result&apos;s: choose a patient of the result&apos;s own hospital.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to associate the lab results for %1 with %2&apos;s account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lab results for %1 were associated with %2&apos;s account.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchBookmarkView</name>
    <message>
        <source>Search Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No bookmarks match your search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching your bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchClientList</name>
    <message>
        <source>Searching…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No client matches the search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchClientRendererComponent</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchForm</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hospital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name, phone or lab test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hospital and option can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchFormConfig</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchPopup</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show deceased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client or patient name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search keyword can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the client&apos;s patients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for a client or patient by name, then choose the patient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No client or patient was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a search option.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchResultAssociatedPetItemRenderer</name>
    <message>
        <source>Associate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchResultByLabItemRenderer</name>
    <message>
        <source>Ordered: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchResultView</name>
    <message>
        <source>Search Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendAppointmentReminder</name>
    <message>
        <source>Send Appointment Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending the reminder failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The email templates could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendSMSView</name>
    <message>
        <source>The text message templates could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record the sent message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text message was sent, but it could not be recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the sender name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendSurvey</name>
    <message>
        <source>The client&apos;s and patient&apos;s records are still loading. Please choose the template again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the client&apos;s email address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendSurveyGlobal</name>
    <message>
        <source>Select Patient</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SentEmailArticles</name>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending the article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send this article to a friend (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client&apos;s record has not loaded yet: nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SentKindpost</name>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Kindpost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the mail&apos;s data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write your message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the hospital information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the mail signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send this message without text in the body?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a subject.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerAnswer</name>
    <message>
        <source>the server did not accept it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer from the server.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServiceInquiryReportView</name>
    <message>
        <source>Service Inquiry Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleAttachmentImageItemRenderer</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SinglePhotoItemRenderer</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SinglePhotoRenderer</name>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SiteListFrame</name>
    <message>
        <source>Nothing to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SiteRecordRow</name>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmsProviderRequest</name>
    <message>
        <source>the provider address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the account&apos;s token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text messages are not set up on this device: %1 missing. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no sender number. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sender number &quot;%1&quot; is not a phone number. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text message service gave no message id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text message service answered with status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer came from the text message service. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoapDetailView</name>
    <message>
        <source>Visit &amp; SOAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoapRendererComponent</name>
    <message>
        <source>Problems: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assessment: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan entries: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoapView</name>
    <message>
        <source>No visits to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the visits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupWrapper</name>
    <message>
        <source>The server did not return the hospital&apos;s information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hospital&apos;s information could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SurveyAlternateResultView</name>
    <message>
        <source>View Alternate Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No one wrote an answer of their own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SurveyList</name>
    <message>
        <source>Choose a survey</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SurveyResultView</name>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hospital has no surveys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the surveys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the survey&apos;s questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the question&apos;s answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the alternate answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Survey Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This survey has no questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SurveySetup</name>
    <message>
        <source>The hospital has no surveys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Survey Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the surveys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing the surveys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpublishing the surveys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicating the survey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the surveys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a survey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a survey; the default survey cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SurveySetupItemRenderer</name>
    <message>
        <source>Created: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Published: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not published</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> | Default survey</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SurveyStatisticView</name>
    <message>
        <source>No responses to this survey yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the survey&apos;s statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Survey Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SurveyTakerView</name>
    <message>
        <source>Survey Taker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No one has taken this survey yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the survey&apos;s takers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SurveyView</name>
    <message>
        <source>Loading the surveys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Survey Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRANCalc</name>
    <message>
        <source>Transfusion Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target hematocrit (HCTt) %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donor hematocrit (HCTd) %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRANCalcResult</name>
    <message>
        <source>Transfusion Volume Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TalkHospitalReview</name>
    <message>
        <source>Where do people talk about your hospital?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TalkHospitalReviewRenderer</name>
    <message>
        <source>1 review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reviews</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskDashbboardView</name>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tasks in these days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the tasks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskRecurrenceSection</name>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of the week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose weekdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>months</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TasksView</name>
    <message>
        <source>Tasks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelumaMobile</name>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the hospital again under Switch Hospital to try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelumaTaskDetail</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(No user assigned)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to archive this task?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelumaTaskReply</name>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the replies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No replies yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a reply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelumaTaskView</name>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimePickerComponent</name>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimePickerPopup</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Timeline of your hospital&apos;s reviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reviews</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnassociatedLabDetail</name>
    <message>
        <source>View Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associate with a Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassociated Labwork Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnassociatedLabIetmRenderer</name>
    <message>
        <source>Patient: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tests</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnassociatedLabworkView</name>
    <message>
        <source>No unassociated lab results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the unassociated lab results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnassociatedListLabworkView</name>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassociated Labwork Detail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnassociatedRadiologyView</name>
    <message>
        <source>Setting the studies %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No unassociated radiology.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the unassociated radiology</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnlockUserDetail</name>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocking the account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user was unlocked successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpcomingAppointmentRendererComponent</name>
    <message>
        <source>Appointment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow Up - </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpcomingAppointmentView</name>
    <message>
        <source>Nothing is scheduled for these three days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming Appointments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the doctors and rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the upcoming appointments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the patient&apos;s owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctor / Room Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing could be loaded. Pick the start day again to retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patient&apos;s owner could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpcomingDetailView</name>
    <message>
        <source>Appointment Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow Up Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No one assigned</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpcomingFilterView</name>
    <message>
        <source>Appointment Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdatedMailingAddressDetail</name>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdatedMailingAddressView</name>
    <message>
        <source>Mark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadImageView</name>
    <message>
        <source>Upload Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading the photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading the photo failed: this record has no id yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserPermissionWrapper</name>
    <message>
        <source>Loading the permissions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeDuzovCall</name>
    <message>
        <source>%1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your bookmarks have no main folder to restore into. Open the VeDuzov tab again and try once more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving it into your main folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeDuzovFolderRendererComponent</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeDuzovView</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VeDuzov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeduzovBookmarkList</name>
    <message>
        <source>Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the folder&apos;s bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your folder was deleted successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your folder was restored successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to restore the folder %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewBase</name>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewRecord</name>
    <message>
        <source>Watchlist Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewUnassociatedLabworkDetail</name>
    <message>
        <source>Patient: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchlistItemRendererComponent</name>
    <message>
        <source>Owner:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchlistView</name>
    <message>
        <source>Watchlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No patients on your watchlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the watchlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhiteboardDashboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No whiteboard entries in the last %1 days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhiteboardRendererComponent</name>
    <message>
        <source> (x%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>apptwithoutphoto::UploadImageView</name>
    <message>
        <source>Add Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title of the photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halverns::HealthLog</name>
    <message>
        <source>No health log entries for these dates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the health log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking as reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking as pending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>petinfo::HealthLog</name>
    <message>
        <source>No health log entries of this patient for these dates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the patient&apos;s health log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking as reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking as pending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>toolkit::AccessibleNames</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>toolkit::ActionBar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>toolkit::AsyncImage</name>
    <message>
        <source>The picture could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
