/*
 * Keeps surveys sorted with the published ones first, and carries the list between screens. The
 * opening screen packs the list and the chosen survey with handOver(), and the opened screen
 * unpacks the list with fromHandOver(). The list travels as a pointer, so both screens work on the
 * same object.
 */
#include "view/halverns/report/survey/SurveyList.h"

#include "helper/component/MultiSelectComponent.h"
#include "platform/amf/Record.h"

SurveyList::SurveyList(QObject* parent)
    : toolkit::ArrayCollection(parent) {
    // A stable sort: the server's order stays within the published and unpublished groups.
    setSortFunction([](const QVariant& a, const QVariant& b) {
        // True only for a published survey against an unpublished one, so equals compare false
        // both ways. The order U1, P1, U2, P2 becomes P1, P2, U1, U2.
        return Record::from(a).value(QStringLiteral("IsPublished")).toBool() &&
               !Record::from(b).value(QStringLiteral("IsPublished")).toBool();
    });
}

// Entries that are not records are dropped. An empty list clears the collection.
void SurveyList::setSurveys(const QVariantList& surveys) {
    QVariantList records;
    for (const QVariant& survey : surveys)
        if (Record::isRecord(survey))
            records << survey;
    setSource(records);
}

// Ids are compared as text, so a number 7 matches "7". A null id is refused first, since its empty
// text would match a survey without an `Id`.
int SurveyList::indexOfId(const QVariant& id) const {
    if (!id.isValid() || id.isNull())
        return -1;
    for (int i = 0; i < length(); ++i)
        if (Record::from(getItemAt(i)).value(QStringLiteral("Id")).toString() == id.toString())
            return i;
    return -1;
}

// A list found in the record keeps its owner; only a newly made one belongs to `parent`.
SurveyList* SurveyList::fromHandOver(const QVariant& surveyList, QObject* parent) {
    if (auto* given = surveyList.value<SurveyList*>())
        return given;
    auto* own = new SurveyList(parent);
    own->setSurveys(surveyList.toList());
    return own;
}

QVariant SurveyList::handOver(SurveyList* list, const QVariant& selected) {
    Record record;
    record.set(QStringLiteral("surveyList"), QVariant::fromValue(list));
    record.set(QStringLiteral("selectedSurvey"), selected);
    return QVariant::fromValue(record);
}

MultiSelectComponent* SurveyList::makePicker(QWidget* parent, SurveyList* list) {
    auto* picker = new MultiSelectComponent(parent);
    picker->setObjectName(QStringLiteral("cmbSurvey"));
    picker->setLabelField(QStringLiteral("Title"));
    picker->setPrompt(tr("Choose a survey"));
    picker->setDataProvider(list);
    return picker;
}
