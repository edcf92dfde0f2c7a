#include "store/storeformat.h"

#include "store/schemas.h"

#include <QDir>
#include <QFile>

namespace StoreFormat {

bool isParadoxTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(6);
    if (head.size() < 6)
        return false;
    const auto *b = reinterpret_cast<const unsigned char *>(head.constData());
    const int recordSize = b[0] | (b[1] << 8);
    const int headerSize = b[2] | (b[3] << 8);
    const int fileType = b[4];
    const int blockKilobytes = b[5];
    // A table, indexed (type 0) or not (type 2), its header a whole number of 2 KB units, blocks of
    // 1 to 32 KB.
    return recordSize > 0 && headerSize > 0 && headerSize % 0x800 == 0 && (fileType == 0 || fileType == 2)
        && blockKilobytes >= 1 && blockKilobytes <= 32;
}

Kind inspect(const QString &directory, QString *problem)
{
    const QDir dir(directory);
    QString oldFile;
    QString currentFile;
    for (const TableSchema *schema : Schemas::all()) {
        const QString file = findFileIn(directory, schema->fileName());
        if (file.isEmpty())
            continue;
        // An empty file is an empty table of the engine.
        if (isParadoxTable(dir.filePath(file)))
            oldFile = oldFile.isEmpty() ? file : oldFile;
        else
            currentFile = currentFile.isEmpty() ? file : currentFile;
    }
    if (oldFile.isEmpty())
        return Kind::Current;
    if (currentFile.isEmpty())
        return Kind::Old;
    if (problem)
        *problem
            = QStringLiteral("Le répertoire « %1 » mêle des tables de l'ancien format (« %2 ») et du format "
                             "actuel (« %3 ») : elles ne peuvent être ni ouvertes ni importées ainsi. Rien "
                             "n'a été modifié. Mettez de côté les fichiers de l'une des deux sortes, puis "
                             "relancez VELMORA.")
                  .arg(QDir::toNativeSeparators(directory), oldFile, currentFile);
    return Kind::Mixed;
}

QString laterNotice(const QString &databaseDirectory)
{
    return QStringLiteral(
        "Les tables de l'ancien format n'ont pas été importées ; leurs fichiers sont restés "
        "tels quels dans « %1 ». Pour les importer plus tard, relancez VELMORA et répondez "
        "Oui, ou lancez : velmora --data-dir DOSSIER --import-paradox « %1 ».")
        .arg(QDir::toNativeSeparators(databaseDirectory));
}

} // namespace StoreFormat
