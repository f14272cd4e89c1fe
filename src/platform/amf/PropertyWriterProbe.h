#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>

// A value object with the kinds of members the typed decoder writes, on which the running Qt's
// generated property writer is tried before the decoder calls it directly.
struct PropertyWriterProbe {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int whole MEMBER whole)
    Q_PROPERTY(double real MEMBER real)
    Q_PROPERTY(bool flag MEMBER flag)
    Q_PROPERTY(QDateTime date MEMBER date)
    Q_PROPERTY(QVariant any MEMBER any)
    Q_PROPERTY(QVariantList list MEMBER list)
    Q_PROPERTY(QString viaSetter READ viaSetter WRITE setViaSetter)

public:
    QString text;
    int whole = 0;
    double real = 0;
    bool flag = false;
    QDateTime date;
    QVariant any;
    QVariantList list;

    QString viaSetter() const { return m_viaSetter; }
    void setViaSetter(const QString& value) { m_viaSetter = value; }

private:
    QString m_viaSetter;
};
