/*
 * Keeps named sets of entries on disk, one AMF3 file per store, in a folder that can be overridden
 * for the whole process. Reading decodes the file into a record and reports trouble through the
 * error string, while writing encodes the whole record and replaces the file in one step. An
 * update is a read, a merge and a full write, so its cost grows with the store and not with the
 * change.
 */
#include "platform/store/KeyValueStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"

namespace {
// Shared by all stores; while it is empty, the application data location is used.
QString s_directory;

// A store's largest sensible size; anything bigger is not ours.
constexpr qint64 kMaxStoreBytes = 64 * 1024 * 1024;

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Store names are class names with points; anything else is escaped so that a name can
// never leave the folder.
QString fileNameOf(const QString& storeName) {
    // "a/b" becomes "a%002fb.amf", and a leading point becomes "%002e", so ".." cannot survive as
    // a path step. The percent sign is escaped as well, which keeps escaped names distinct from
    // literal ones.
    QString name;
    for (const QChar c : storeName) {
        if (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') ||
            (c == QLatin1Char('.') && !name.isEmpty()))
            name += c;
        else
            name += QStringLiteral("%%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return name + QStringLiteral(".amf");
}

// Returns false so that a caller can report and leave in one statement.
bool fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return false;
}
} // namespace

KeyValueStore::KeyValueStore(const QString& storeName)
    : m_name(storeName) {}

QString KeyValueStore::directory() {
    if (!s_directory.isEmpty())
        return s_directory;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void KeyValueStore::setDirectory(const QString& path) {
    s_directory = path;
}

QString KeyValueStore::filePath() const {
    return QDir(directory()).filePath(fileNameOf(m_name));
}

bool KeyValueStore::exists() const {
    return QFile::exists(filePath());
}

// A missing file is an empty record without an error, so only the error string tells a new store
// from an unreadable one.
Record KeyValueStore::read(QString* error) const {
    if (error)
        error->clear();
    QFile file(filePath());
    if (!file.exists())
        return Record();
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("cannot open the store %1: %2").arg(m_name, file.errorString()));
        return Record();
    }
    // Checked before readAll() so that an oversized file is never loaded into memory.
    if (file.size() > kMaxStoreBytes) {
        fail(error, QStringLiteral("the store %1 is too large").arg(m_name));
        return Record();
    }
    const QByteArray bytes = file.readAll();
    QVariant value;
    QString decodeError;
    if (!Amf3Decoder::decode(bytes, &value, &decodeError)) {
        fail(error, QStringLiteral("the store %1 is damaged: %2").arg(m_name, decodeError));
        return Record();
    }
    if (!Record::isRecord(value)) {
        fail(error, QStringLiteral("the store %1 holds no entries").arg(m_name));
        return Record();
    }
    return value.value<Record>();
}

bool KeyValueStore::write(const Record& entries, QString* error) const {
    const QString dirPath = directory();
    QDir dir(dirPath);
    if (!dir.exists()) {
        // Every folder made here is the user's only, the parent ("…/Teluma") as well.
        QStringList made;
        // Collected before mkpath(), since afterwards nothing is missing. If only /a exists,
        // /a/b/c gives /a/b and then /a/b/c; folders that already existed keep their permissions.
        for (QString missing = QDir::cleanPath(dir.absolutePath());
             !missing.isEmpty() && !QFileInfo::exists(missing); missing = QFileInfo(missing).path())
            made.prepend(missing);
        if (!dir.mkpath(QStringLiteral(".")))
            return fail(error, QStringLiteral("cannot create the folder of the stores"));
        // A folder needs the execute bit to be entered.
        for (const QString& path : std::as_const(made))
            QFile::setPermissions(path, kOwnerOnly | QFileDevice::ExeOwner);
    }
    // The entries go as one anonymous object, whatever alias the caller's record had.
    Record stored = entries.shallowCopy();
    stored.setClassName(QString());
    stored.setSealedCount(0);
    const QByteArray bytes = Amf3Encoder::encode(QVariant::fromValue(stored));

    // The bytes go to a temporary file that takes the store's place only on commit(), so a failed
    // write leaves the previous store intact.
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        return fail(
            error, QStringLiteral("cannot write the store %1: %2").arg(m_name, file.errorString()));
    // Set before any data is written, so the contents are not readable by others in the meantime.
    file.setPermissions(kOwnerOnly);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return fail(
            error, QStringLiteral("cannot write the store %1: %2").arg(m_name, file.errorString()));
    }
    if (!file.commit())
        return fail(
            error, QStringLiteral("cannot write the store %1: %2").arg(m_name, file.errorString()));
    return true;
}

// New values win and other keys stay: {a:1, b:2} updated with {b:3, c:4} becomes {a:1, b:3, c:4}.
bool KeyValueStore::update(const Record& entries, QString* error) const {
    const Record stored = read();
    Record merged = stored.shallowCopy();
    for (const QString& key : entries.keys())
        merged.set(key, entries.value(key));
    // The write must precede the release below, because merged still carries values taken from
    // stored.
    const bool written = write(merged, error);
    // The models decoded from the old file were read for this merge only.
    const QVariant kept = QVariant::fromValue(entries);
    Amf3Decoder::releaseUnreached({QVariant::fromValue(stored)}, &kept);
    return written;
}

// Clearing a store that has no file succeeds.
bool KeyValueStore::clear(QString* error) const {
    QFile file(filePath());
    if (file.exists() && !file.remove())
        return fail(
            error, QStringLiteral("cannot clear the store %1: %2").arg(m_name, file.errorString()));
    return true;
}
