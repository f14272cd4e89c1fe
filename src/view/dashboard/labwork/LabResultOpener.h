#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

namespace toolkit {
class View;
}

// Opens the results of a tapped lab test: loads its parameter rows and pushes the test
// detail with {selectedItem, arr, provider}. Every tap has its own request, so an answer is
// always shown with the test it was asked for; a failed request says so and opens nothing.
class LabResultOpener : public QObject {
    Q_OBJECT

public:
    static inline const QString SCREEN = QStringLiteral("LabworlDetailTestName");

    explicit LabResultOpener(toolkit::View* screen);

    // `provider`: the tests the detail's picker offers.
    void open(const QVariant& selectedItem, const QVariantList& provider);

    // The arguments of the one-result call for a test: HospitalId, Id, PetId.
    static QVariantList argumentsOf(const QVariant& test);
    // Loads a test's parameter rows (converted) for `screen`; a refusal or fault is reported
    // over the screen and runs `failed` instead.
    static void load(toolkit::View* screen, const QVariant& test,
                     std::function<void(const QVariantList& rows)> loaded,
                     std::function<void()> failed = {});
    // The same with the call's arguments (HospitalId, test id, PetId) given.
    static void load(toolkit::View* screen, const QVariantList& arguments,
                     std::function<void(const QVariantList& rows)> loaded,
                     std::function<void()> failed = {});

private:
    QPointer<toolkit::View> m_screen;
};
