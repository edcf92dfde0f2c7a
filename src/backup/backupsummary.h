#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>

// What a copy of the store holds, as a restore shows it before asking: its date and the rows of
// each table.
struct BackupSummary
{
    QDateTime taken;
    QString version; // the program's that wrote an archive; empty for a daily copy
    QMap<QString, qint64> counts; // table name -> rows

    // "Sauvegarde du 10/12/2026 à 12:00 : Employeur 3 lignes, contact 1 ligne, …" for a confirmation.
    QString describe() const;
};
