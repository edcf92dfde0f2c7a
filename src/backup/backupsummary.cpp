#include "backup/backupsummary.h"

#include "store/schemas.h"

#include <QStringList>

QString BackupSummary::describe() const
{
    QString when = QStringLiteral("de date inconnue");
    if (taken.isValid())
        when = taken.time() == QTime(0, 0)
            ? QStringLiteral("du %1").arg(taken.toString(QStringLiteral("dd/MM/yyyy")))
            : QStringLiteral("du %1").arg(taken.toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm")));
    QStringList rows;
    for (const TableSchema *schema : Schemas::all()) {
        const qint64 n = counts.value(schema->name);
        rows << QStringLiteral("%1 %2 %3")
                    .arg(schema->name)
                    .arg(n)
                    .arg(QLatin1String(n > 1 ? "lignes" : "ligne"));
    }
    return QStringLiteral("Sauvegarde %1 : %2.").arg(when, rows.join(QLatin1String(", ")));
}
