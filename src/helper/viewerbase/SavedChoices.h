#pragma once

#include <QString>
#include <QVariant>

// A filter's choices kept on the device: one dictionary field of the application's
// HalvernsConfigurationModel (such as "selectedDoctorAppointmentBouncedEmail") mapping an
// entry's name to its tick, saved with the configuration through the settings store. A name
// the dictionary does not hold counts as selected.
//
//   SavedChoices saved(QStringLiteral("selectedDoctorAppointmentBouncedEmail"));
//   entry.selected = saved.isSelected(entry.name);         // the list builds its entries
//   saved.store(editedEntries);                             // the filter screen confirms
class SavedChoices {
public:
    explicit SavedChoices(QString dictionary);

    QString dictionary() const { return m_dictionary; }
    bool isSelected(const QString& name) const;
    // The entries with `selected` read from the dictionary.
    QVariantList applyTo(const QVariantList& entries) const;
    // Each entry's tick under its name (a later entry of the same name wins; names not in the
    // list keep theirs), then the configuration is saved.
    void store(const QVariantList& entries) const;

private:
    QVariantMap read() const;

    QString m_dictionary;
};
