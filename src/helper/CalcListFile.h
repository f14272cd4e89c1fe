#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

class HttpRequest;

// One of the calculators' XML list files: the repeated children of the root element, each
// read as a map of its attributes and child elements alike.
class CalcListFile : public QObject {
    Q_OBJECT
public:
    explicit CalcListFile(QObject* parent = nullptr);

    // Fetches the file at the address the deployment setting `key` names; its root element
    // must be `root`.
    void load(const char* key, const QString& root);

    // The entries of a document, or an error text when it is not the expected XML.
    static QList<QVariantMap> entries(const QByteArray& document, const QString& root,
                                      QString* error);

signals:
    void loaded(const QList<QVariantMap>& entries);
    void failed(const QString& reason);

private:
    HttpRequest* m_request = nullptr;
    QString m_root;
};
