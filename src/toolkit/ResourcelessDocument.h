#pragma once

#include <QTextDocument>

namespace toolkit {

// A document for text that may come from a server: it reads no resource, remote or local.
// Every image it asks for is a small local placeholder (an empty answer would make Qt read
// the path itself), every other resource is empty.
class ResourcelessDocument : public QTextDocument {
    Q_OBJECT

public:
    using QTextDocument::QTextDocument;

    static QImage placeholder();
    // What a request of that resource type gets.
    static QVariant answer(int type);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace toolkit
