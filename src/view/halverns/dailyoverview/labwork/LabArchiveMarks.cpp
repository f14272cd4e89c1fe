/*
 * Builds the archive and unarchive actions as a ReviewMarker::Mark made of texts, an operation and
 * callbacks. The callbacks all go through testsToChange, which reduces rows to the tests in the
 * opposite status; statusItems turns those into the records that are sent. The lambdas hold the
 * target by value, so they stay usable after mark has returned.
 */
#include "view/halverns/dailyoverview/labwork/LabArchiveMarks.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "platform/amf/Record.h"
#include "vo/treatment/LabStatusParamDto.h"

QVariantList LabArchiveMarks::testsToChange(const QVariantList& rows, const QString& target) {
    // For the target "Archived" only tests that read exactly "UnArchived" are taken; one already
    // archived or without a status is left out.
    const QString other = target == ARCHIVED ? UNARCHIVED : ARCHIVED;
    QVariantList tests;
    for (const QVariant& value : rows) {
        const Record row = Record::from(value);
        // A row with a Test field is a group and stands for that list, even an empty one; a row
        // without it is itself the test.
        const QVariantList items = row.contains(QStringLiteral("Test"))
                                       ? row.value(QStringLiteral("Test")).toList()
                                       : QVariantList{value};
        for (const QVariant& test : items)
            if (Record::from(test).value(QStringLiteral("Status")).toString() == other)
                tests << test;
    }
    return tests;
}

QVariantList LabArchiveMarks::statusItems(const QVariantList& tests, const QString& target) {
    using Item = LabStatusParamDto;
    return ReviewMarker::statusItems<Item>(
        tests, target,
        {{&Item::HospitalId, "HospitalId"}, {&Item::PetId, "PetId"}, {&Item::TestId, "TestId"}},
        &Item::Username);
}

ReviewMarker::Mark LabArchiveMarks::mark(bool archive, std::function<void()> accepted) {
    const QString target = archive ? ARCHIVED : UNARCHIVED;
    ReviewMarker::Mark mark;
    mark.what = archive ? QObject::tr("Archiving the lab results")
                        : QObject::tr("Unarchiving the lab results");
    mark.operation = bindOperation(ServiceLocator::getInstance()->bsVevAdizService,
                                   &BSVevAdizService::UpdateMultipleVevAdizStatus);
    mark.nothingTicked = archive ? QStringLiteral("Please check your item to archive")
                                 : QStringLiteral("Please check your item to unarchive");
    mark.nothingTickedTitle = QStringLiteral("Information");
    mark.takes = [target](const QVariant& row) { return !testsToChange({row}, target).isEmpty(); };
    mark.calls = [target](const QVariantList& rows) {
        // The selection goes out as one call with one argument, the list of all items.
        return QList<QVariantList>{{QVariant(statusItems(testsToChange(rows, target), target))}};
    };
    mark.accepted = [target, accepted = std::move(accepted)](const QVariantList& rows) {
        // The tests are picked once, before the first status is set, since a changed test would no
        // longer match. Setting through a temporary Record relies on it sharing its fields with
        // the row's record.
        for (const QVariant& test : testsToChange(rows, target))
            Record(Record::from(test)).set(QStringLiteral("Status"), target);
        if (accepted)
            accepted();
    };
    return mark;
}
