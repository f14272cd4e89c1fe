#include "files/PlainFilesModule.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QXmlStreamWriter>

#include "StandinPaths.h"
#include "StandinServer.h"

namespace {
StandinReply fileReply(const QString& dataDir, const QString& name, const QByteArray& type) {
    QFile file(QDir(dataDir).filePath(QStringLiteral("files/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return StandinReply::notFound();
    return StandinReply::text(file.readAll(), type);
}

// The article search: TotalRecords and PagingCount on the root, Article elements under Articles.
StandinReply articleSearch(const StandinServer& server, const StandinRequest& request) {
    const int pageSize = 10;
    const int page = qMax(1, request.query.queryItemValue(QStringLiteral("PageNo")).toInt());
    const QString restriction =
        request.query.queryItemValue(QStringLiteral("TextRestriction"), QUrl::FullyDecoded);
    QJsonArray matches;
    const QJsonArray articles = server.data(QStringLiteral("articles")).toArray();
    for (const QJsonValue& article : articles) {
        const QString title = article.toObject().value(QStringLiteral("Title")).toString();
        if (restriction.isEmpty() || title.contains(restriction, Qt::CaseInsensitive))
            matches.append(article);
    }
    const int pages = int((matches.size() + pageSize - 1) / pageSize);
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("SearchResults"));
    xml.writeAttribute(QStringLiteral("TotalRecords"), QString::number(matches.size()));
    xml.writeAttribute(QStringLiteral("PagingCount"), QString::number(pages));
    xml.writeStartElement(QStringLiteral("Articles"));
    // In 64 bits: a page number near the int limit must not wrap round to a negative index.
    const qint64 first = (qint64(page) - 1) * pageSize;
    for (qint64 i = first; i < qMin<qint64>(matches.size(), first + pageSize); ++i) {
        const QJsonObject article = matches.at(i).toObject();
        xml.writeStartElement(QStringLiteral("Article"));
        for (const char* name : {"ItemNo", "Title", "Source", "PublishedDate", "ArticleID", "Link"})
            xml.writeAttribute(QString::fromLatin1(name),
                               article.value(QString::fromLatin1(name)).toVariant().toString());
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return StandinReply::xml(body);
}
} // namespace

void PlainFilesModule::install(StandinServer& server) {
    const QString dataDir = StandinServer::defaultDataDir();
    const struct {
        QString path;
        QString file;
        QByteArray type;
    } files[] = {
        {StandinPaths::Practice + QStringLiteral("/hospitalList.xml"),
         QStringLiteral("hospitalList.xml"), "text/xml"},
        {StandinPaths::Practice + QStringLiteral("/dummyhospitalList.xml"),
         QStringLiteral("dummyhospitalList.xml"), "text/xml"},
        {StandinPaths::Website + QStringLiteral("/logosyncreviews.xml"),
         QStringLiteral("logosyncreviews.xml"), "text/xml"},
        {QStringLiteral("/help/index.html"), QStringLiteral("help.html"),
         "text/html; charset=utf-8"},
    };
    for (const auto& entry : files) {
        const QString file = entry.file;
        const QByteArray type = entry.type;
        server.route(QStringLiteral("GET"), entry.path,
                     [dataDir, file, type](const StandinRequest&) {
                         return fileReply(dataDir, file, type);
                     });
    }
    server.route(QStringLiteral("GET"), StandinPaths::Partner + QStringLiteral("/content.plx"),
                 [&server](const StandinRequest& request) {
                     if (request.query.queryItemValue(QStringLiteral("P")) == QLatin1String("SR"))
                         return articleSearch(server, request);
                     return StandinReply::html(
                         "<html><body><h1>Client education</h1></body></html>");
                 });
}
