#include "backup/storearchive.h"

#include "backup/backupsummary.h"
#include "backup/storesnapshot.h"
#include "backup/tablefiles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <zip.h>

namespace {

const char *ManifestName = "manifeste.json";

} // namespace

StoreArchive::StoreArchive(const QString &databaseDirectory)
    : m_directory(databaseDirectory)
{ }

bool StoreArchive::fail(const QString &message)
{
    m_lastError = message;
    return false;
}

bool StoreArchive::write(const QString &zipPath, const QDateTime &now)
{
    m_lastError.clear();
    QTemporaryDir work(QDir(m_directory).filePath(QStringLiteral(".velmora-archive-XXXXXX")));
    const QString copy = QDir(work.path()).filePath(QStringLiteral("copie"));
    StoreSnapshot snapshot(m_directory);
    QMap<QString, qint64> rows;
    QString why;
    if (!work.isValid() || !snapshot.copyTo(copy) || !TableFiles::countRows(copy, &rows, &why))
        return fail(QStringLiteral("La sauvegarde n'a pas pu être faite : %1")
                        .arg(why.isEmpty() ? snapshot.lastError() : why));
    QJsonObject counts;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        counts.insert(it.key(), it.value());
    const QByteArray manifest = QJsonDocument(
        QJsonObject { { QStringLiteral("programme"), QStringLiteral("VELMORA") },
            { QStringLiteral("version"), QStringLiteral(VELMORA_VERSION) },
            { QStringLiteral("date"), now.toString(Qt::ISODate) },
            { QStringLiteral("lignes"),
                counts } }).toJson();
    int status = 0;
    // libzip writes a temporary file beside the archive and renames it on closing: whole or nothing.
    zip_t *archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &status);
    if (!archive)
        return fail(QStringLiteral("Impossible d'écrire « %1 ».").arg(QDir::toNativeSeparators(zipPath)));
    bool ok = true;
    for (const QString &file : TableFiles::names()) {
        zip_source_t *source
            = zip_source_file(archive, QFile::encodeName(QDir(copy).filePath(file)).constData(), 0, -1);
        ok = ok && source && zip_file_add(archive, file.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) >= 0;
        if (!ok && source)
            zip_source_free(source);
    }
    zip_source_t *source
        = zip_source_buffer(archive, manifest.constData(), static_cast<zip_uint64_t>(manifest.size()), 0);
    ok = ok && source && zip_file_add(archive, ManifestName, source, ZIP_FL_ENC_UTF_8) >= 0;
    if (!ok) {
        // A source the archive did not take is still the caller's.
        if (source)
            zip_source_free(source);
        zip_discard(archive);
        return fail(QStringLiteral("Impossible d'écrire « %1 ».").arg(QDir::toNativeSeparators(zipPath)));
    }
    if (zip_close(archive) < 0) {
        const QString reason = QString::fromLocal8Bit(zip_strerror(archive));
        zip_discard(archive);
        return fail(
            QStringLiteral("Impossible d'écrire « %1 » : %2").arg(QDir::toNativeSeparators(zipPath), reason));
    }
    return true;
}

bool StoreArchive::extract(const QString &zipPath, const QString &target, QString *error)
{
    int status = 0;
    zip_t *archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &status);
    if (!archive) {
        *error = QStringLiteral("« %1 » n'est pas une archive zip lisible.")
                     .arg(QDir::toNativeSeparators(zipPath));
        return false;
    }
    QStringList names = TableFiles::names();
    names << QLatin1String(ManifestName);
    // A table missing is said over any earlier message; a table that cannot be read only when
    // nothing was said before.
    QString said;
    bool ok = true;
    for (const QString &name : names) {
        zip_file_t *entry = zip_fopen(archive, name.toUtf8().constData(), ZIP_FL_NOCASE);
        if (!entry) {
            if (name != QLatin1String(ManifestName)) {
                said = QStringLiteral("L'archive ne contient pas %1.").arg(name);
                ok = false;
            }
            continue;
        }
        QFile out(QDir(target).filePath(name));
        ok = ok && out.open(QIODevice::WriteOnly);
        char buffer[65536];
        zip_int64_t read = 0;
        while (ok && (read = zip_fread(entry, buffer, sizeof buffer)) > 0)
            ok = out.write(buffer, read) == read;
        ok = ok && read == 0;
        zip_fclose(entry);
        if (!ok && said.isEmpty())
            said = QStringLiteral("L'archive est illisible (%1).").arg(name);
    }
    zip_discard(archive);
    if (!ok)
        *error = said;
    return ok;
}

void StoreArchive::readManifest(const QString &directory, BackupSummary *summary)
{
    QFile manifest(QDir(directory).filePath(QLatin1String(ManifestName)));
    if (!manifest.open(QIODevice::ReadOnly))
        return;
    const QJsonObject object = QJsonDocument::fromJson(manifest.readAll()).object();
    summary->taken = QDateTime::fromString(object.value(QStringLiteral("date")).toString(), Qt::ISODate);
    summary->version = object.value(QStringLiteral("version")).toString();
}
