#pragma once

#include <QRgb>
#include <QString>
#include <QVariant>

class QWidget;

// The review colour of a dashboard result row: blue for a pending result, pale blue for any
// other status, black for a result not matched to a practice patient (PetClinicId 0). The
// skin draws it from the widget's "review" property.
class ReviewColour {
public:
    ReviewColour() = delete;

    static constexpr QRgb Pending = 0x0000FF;
    static constexpr QRgb Other = 0x8888FF;
    static constexpr QRgb Unmatched = 0x000000;

    static QRgb of(const QVariant& result);
    // By status alone, for records that are always matched to a patient.
    static QRgb ofStatus(const QVariant& record);
    // The colour of a status ("Pending" or another).
    static QRgb forStatus(const QVariant& status);
    static bool isPending(const QVariant& status);
    // "pending", "reviewed" or "unmatched": the skin's names of the three colours.
    static QString nameOf(QRgb colour);
    // Sets the widget's "review" property and has the skin draw it anew.
    static void paint(QWidget* widget, QRgb colour);
};
