#pragma once

#include <QHash>
#include <QString>

// The calculators' unit tables: how many of unit b make one unit a. Unit names are compared
// exactly; a name a table does not hold gives NaN.
class Conversion {
public:
    Conversion();

    double weight(const QString& a, const QString& b) const;
    double energy(const QString& a, const QString& b) const;
    double time(const QString& a, const QString& b) const;
    double volume(const QString& a, const QString& b) const;
    // q per v that a 1 % solution (1 g in 100 ml) holds.
    double fromPctVolume(const QString& q, const QString& v) const;
    double mole(const QString& a, const QString& b) const;

private:
    using Matrix = QHash<QString, QHash<QString, double>>;
    static double lookup(const Matrix& matrix, const QString& a, const QString& b);

    Matrix weightConversionMatrix;
    Matrix energyConversionMatrix;
    Matrix timeConversionMatrix;
    Matrix volumeConversionMatrix;
    Matrix fromPctVolumeMatrix;
    Matrix moleConversionMatrix;
};
