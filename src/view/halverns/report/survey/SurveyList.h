#pragma once

#include "toolkit/ArrayCollection.h"

class MultiSelectComponent;
class QWidget;

// The hospital's surveys as the results screens show them: published surveys first, in the
// server's order within each group. The hub holds one and hands that same list to the screens
// it opens ({surveyList, selectedSurvey}); each shows it in a picker of its own.
class SurveyList : public toolkit::ArrayCollection {
    Q_OBJECT

public:
    explicit SurveyList(QObject* parent = nullptr);

    // The server's surveys, sorted.
    void setSurveys(const QVariantList& surveys);
    // Position of the first survey with that `Id`, or -1.
    int indexOfId(const QVariant& id) const;

    // The list a hand-over record carries (the hub's own), or a new one over plain rows.
    static SurveyList* fromHandOver(const QVariant& surveyList, QObject* parent);
    // The hand-over record of a screen opened for `selected`.
    static QVariant handOver(SurveyList* list, const QVariant& selected);

    // The survey picker `cmbSurvey`: each survey by its `Title`.
    static MultiSelectComponent* makePicker(QWidget* parent, SurveyList* list);
};
