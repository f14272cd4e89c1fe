#pragma once

#include <QString>

#include "StandinModule.h"

// The calculation web service and the calculators' list files. Every answer is computed from
// the request with the formulas and constants of standin/data/calculators.json, and written as
// the service writes it: one text of comma-separated values.
class CalcServiceModule : public StandinModule {
public:
    void install(StandinServer& server) override;

    // Where the list files lie under the stand-in's address.
    static QString listPath(const QString& file);
};
