#include "engine/fielddef.h"

#include <QDir>
#include <QFileInfo>

int TableSchema::indexOf(const QString &name) const
{
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const FieldDef *TableSchema::field(const QString &name) const
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : &fields.at(i);
}

QString TableSchema::fileName() const
{
    return name + QStringLiteral(".DB");
}

QString findFileIn(const QString &directory, const QString &name)
{
    const QDir dir(directory);
    if (QFileInfo::exists(dir.filePath(name)))
        return name;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}
