#pragma once

#include <QStringList>

#include "StandinModule.h"

// The calculators' side of the member site: the calculation web service, whose answers are
// computed from each request with the formulas and constants of
// standin/data/calculators/constants.json and written as the service writes them (one text of
// comma-separated values), and the calculators' XML list files,
// standin/data/files/calculators/NAME.xml served at /members/Calculators2/lists/NAME.xml.
class CalculatorsModule : public StandinModule {
public:
    void install(StandinServer& server) override;

    static QStringList listFiles();
    // "/members/Calculators2/lists/NAME.xml"
    static QString listPath(const QString& name);
};
