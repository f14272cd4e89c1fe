/*
 * Serves fixed documents, drawn pictures, a few data files and a paged article search, all over
 * GET. Pictures and document bodies are made once during install and kept inside their route
 * handlers, while data files are read again for each request. The search shares one address with a
 * plain page, and a query value picks between them. Its articles come from the server's sample
 * data at each request, through a reference that requires the server to outlive the route.
 */
#include "files/PlainFilesModule.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonObject>
#include <QXmlStreamWriter>

#include "StandinPaths.h"
#include "StandinServer.h"

namespace {
// The name comes from the fixed table in install, never from the request path. A file that cannot
// be opened becomes a 404.
StandinReply fileReply(const QString& dataDir, const QString& name, const QByteArray& type) {
    QFile file(QDir(dataDir).filePath(QStringLiteral("files/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return StandinReply::notFound();
    return StandinReply::text(file.readAll(), type);
}

// The article search: TotalRecords and PagingCount on the root, Article elements under Articles.
StandinReply articleSearch(const StandinServer& server, const StandinRequest& request) {
    const int pageSize = 10;
    // A missing, non-numeric or negative page number counts as page 1.
    const int page = qMax(1, request.query.queryItemValue(QStringLiteral("PageNo")).toInt());
    // Full decoding turns percent escapes back into characters, so that a search text can be
    // compared with the plain titles.
    const QString restriction =
        request.query.queryItemValue(QStringLiteral("TextRestriction"), QUrl::FullyDecoded);
    QJsonArray matches;
    const QJsonArray articles = server.data(QStringLiteral("articles")).toArray();
    for (const QJsonValue& article : articles) {
        const QString title = article.toObject().value(QStringLiteral("Title")).toString();
        // Only the title is searched, as a substring without regard to case; an empty restriction
        // keeps every article.
        if (restriction.isEmpty() || title.contains(restriction, Qt::CaseInsensitive))
            matches.append(article);
    }
    // Rounds up, so a part-filled page counts: 20 matches make 2 pages, 21 make 3, and none make
    // 0.
    const int pages = int((matches.size() + pageSize - 1) / pageSize);
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("SearchResults"));
    // The totals describe all matches, not just the page that is written, so a client can page on
    // from any answer.
    xml.writeAttribute(QStringLiteral("TotalRecords"), QString::number(matches.size()));
    xml.writeAttribute(QStringLiteral("PagingCount"), QString::number(pages));
    xml.writeStartElement(QStringLiteral("Articles"));
    // In 64 bits: a page number near the int limit must not wrap round to a negative index.
    const qint64 first = (qint64(page) - 1) * pageSize;
    // For page 3 of 21 matches, the index runs from 20 to the end at 21, which is one article. A
    // page past the end skips the loop and yields an empty list with the totals intact.
    for (qint64 i = first; i < qMin<qint64>(matches.size(), first + pageSize); ++i) {
        const QJsonObject article = matches.at(i).toObject();
        xml.writeStartElement(QStringLiteral("Article"));
        // Going through a variant lets a JSON number be written as text as well as a string. A
        // field the article lacks still appears, as an empty attribute.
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
// A small picture in one of the formats the app can draw: bands of the colour, without
// text, so that no font is needed where the stand-in runs without a GUI.
QByteArray picture(const QByteArray& format, const QColor& color) {
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(color);
    // Paints 8 lighter rows at the top of every 40. The last band starts at row 200 and ends at
    // 207, inside the 240 rows; another height must leave room for its last band too.
    for (int y = 0; y < image.height(); y += 40)
        for (int x = 0; x < image.width(); ++x)
            for (int line = 0; line < 8; ++line)
                image.setPixelColor(x, y + line, color.lighter(140));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Some formats need an image plug-in that may not be installed. The body is then this text, so
    // the route still exists and answers, but with content that cannot be drawn.
    if (!writer.write(image))
        return QByteArrayLiteral("not a picture");
    return bytes;
}

// The documents filed under the members' bookmarks ("missing.png" is not there).
void installMemberDocuments(StandinServer& server) {
    // The picture bodies are drawn here. The last three entries are only stubs: "broken.png"
    // begins like a PNG without holding an image, and the PDF and DOCX bodies carry little more
    // than their opening marks.
    const struct {
        QString name;
        QByteArray type;
        QByteArray body;
    } documents[] = {
        {QStringLiteral("xray.png"), "image/png", picture("png", QColor(0x37, 0x47, 0x4f))},
        {QStringLiteral("wound.jpg"), "image/jpeg", picture("jpg", QColor(0x8d, 0x6e, 0x63))},
        {QStringLiteral("paw.Jpg"), "image/jpeg", picture("jpg", QColor(0x55, 0x8b, 0x2f))},
        {QStringLiteral("scan.tif"), "image/tiff", picture("tif", QColor(0x28, 0x35, 0x93))},
        {QStringLiteral("broken.png"), "image/png", QByteArrayLiteral("\x89PNG truncated")},
        {QStringLiteral("cbc.pdf"), "application/pdf", QByteArrayLiteral("%PDF-1.4\n%%EOF\n")},
        {QStringLiteral("discharge.docx"), "application/octet-stream",
         QByteArrayLiteral("PK\x03\x04")},
    };
    for (const auto& document : documents) {
        // The handler needs copies of its own, because the table is gone once this function
        // returns while the route lives on.
        const QByteArray type = document.type;
        const QByteArray body = document.body;
        server.route(
            QStringLiteral("GET"), QStringLiteral("/members/documents/") + document.name,
            [type, body](const StandinRequest&) { return StandinReply::text(body, type); });
    }
}
// The review sources' logos that the logo file names, and the help pages on claiming a
// business listing, one per source code.
void installReviewFiles(StandinServer& server) {
    const struct {
        QString name;
        QColor color;
    } logos[] = {{QStringLiteral("local.png"), QColor(0x42, 0x85, 0xF4)},
                 {QStringLiteral("board.png"), QColor(0xC4, 0x12, 0x00)},
                 {QStringLiteral("compass.png"), QColor(0x3B, 0x59, 0x98)}};
    for (const auto& logo : logos) {
        const QByteArray body = picture("png", logo.color);
        server.route(
            QStringLiteral("GET"),
            StandinPaths::Website + QStringLiteral("/images/reviews/") + logo.name,
            [body](const StandinRequest&) { return StandinReply::text(body, "image/png"); });
    }
    server.route(QStringLiteral("GET"), QStringLiteral("/orvx/Reputation_Management/*"),
                 [](const StandinRequest& request) {
                     // The code is the last path segment up to its first dot: ".../local.html"
                     // gives "local". It is escaped because it comes from the request and is put
                     // into the markup twice.
                     const QString page = request.path.section(QLatin1Char('/'), -1);
                     const QString code = page.section(QLatin1Char('.'), 0, 0).toHtmlEscaped();
                     return StandinReply::html(
                         QStringLiteral("<html><body><h1>Claiming your listing on %1</h1>"
                                        "<p>Sign in to %1 and ask for the listing of your "
                                        "hospital.</p></body></html>")
                             .arg(code)
                             .toUtf8());
                 });
}
} // namespace

void PlainFilesModule::install(StandinServer& server) {
    // The order of these registrations matters only if two share a method and path, since the
    // later one then replaces the earlier.
    installMemberDocuments(server);
    installReviewFiles(server);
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
                     // Only the exact value "SR" starts a search; a missing or different P gets
                     // the plain page.
                     if (request.query.queryItemValue(QStringLiteral("P")) == QLatin1String("SR"))
                         return articleSearch(server, request);
                     return StandinReply::html(
                         "<html><body><h1>Client education</h1></body></html>");
                 });
}
