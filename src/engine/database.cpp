#include "engine/database.h"

#include "engine/directorybackend.h"
#include "engine/serverbackend.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

Database::Database(QObject *parent)
    : QObject(parent)
    , m_connectionName(QStringLiteral("velmora-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_backend(std::make_unique<DirectoryBackend>(QString()))
{ }

Database::~Database()
{
    dropConnections();
}

// The statements let go, then the connection and what the store opened beside it closed.
void Database::dropConnections()
{
    emit releaseRequested();
    {
        QSqlDatabase db = connection();
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_backend->close();
}

void Database::closeConnection()
{
    if (!m_open)
        return;
    dropConnections();
    m_open = false;
    m_transactionDepth = 0;
    m_attached.clear();
    m_users.clear();
}

void Database::setDirectory(const QString &directory)
{
    if (directory == m_directory && m_server.isEmpty())
        return;
    closeConnection();
    m_server.clear();
    m_directory = directory;
    m_backend = std::make_unique<DirectoryBackend>(m_directory);
}

// A connection the server dropped, or whose files were replaced, is closed and opened again, the
// tables still counted as attached (in the directory, each file attached again). False when that
// could not be done whole.
bool Database::reconnect()
{
    const QHash<QString, QString> attached = m_attached;
    const QHash<QString, int> users = m_users;
    closeConnection();
    if (!open())
        return false;
    bool whole = true;
    for (auto it = attached.cbegin(); it != attached.cend(); ++it) {
        if (!m_backend->attach(connection(), it.key(), it.value(), &m_lastError)) {
            whole = false;
            continue;
        }
        m_attached.insert(it.key(), it.value());
        m_users.insert(it.key(), users.value(it.key()));
    }
    if (m_backend->reopenChangesRows()) {
        // Counts read on the old files are not to be kept.
        noteWrite();
        emit reopened();
    }
    return whole;
}

void Database::setServer(const QString &uri)
{
    if (uri == m_server)
        return;
    closeConnection();
    m_server = uri;
    if (m_server.isEmpty())
        m_backend = std::make_unique<DirectoryBackend>(m_directory);
    else
        m_backend = std::make_unique<ServerBackend>(m_server, this);
}

QString Database::displayAddress(const QString &uri)
{
    QUrl url(uri);
    if (!url.isValid())
        return uri;
    url.setPassword(QString());
    return url.toString();
}

QString Database::findFile(const QString &name) const
{
    return findFileIn(m_directory, name);
}

bool Database::open()
{
    if (m_open)
        return true;
    m_open = m_backend->open(m_connectionName, &m_lastError);
    return m_open;
}

bool Database::attach(const QString &alias, const QString &path)
{
    if (!open())
        return false;
    const QString key = alias.toLower();
    if (m_attached.contains(key)) {
        if (m_backend->samePlace(m_attached.value(key), path)) {
            ++m_users[key];
            return true;
        }
        detach(alias, true);
    }
    if (!m_backend->attach(connection(), alias, path, &m_lastError))
        return false;
    m_attached.insert(key, path);
    m_users.insert(key, 1);
    return true;
}

void Database::detach(const QString &alias, bool force)
{
    const QString key = alias.toLower();
    if (!m_attached.contains(key))
        return;
    if (!force && --m_users[key] > 0)
        return;
    emit releaseRequested();
    m_backend->detach(connection(), alias);
    m_attached.remove(key);
    m_users.remove(key);
    emit aliasDetached(alias);
}

QSqlQuery Database::newQuery() const
{
    QSqlQuery q(connection());
    q.setForwardOnly(true);
    return q;
}

bool Database::exec(QSqlQuery &query)
{
    if (query.exec())
        return true;
    m_lastError = describe(query.lastError(), QString());
    return false;
}

bool Database::transaction()
{
    if (!open())
        return false;
    if (m_transactionDepth++ > 0)
        return true;
    emit releaseRequested();
    if (!begin()) {
        m_transactionDepth = 0;
        return false;
    }
    m_transactionDepth = 1;
    return true;
}

// Opens the transaction; on the server, a connection the server dropped (restarted, network gone)
// is opened again first.
bool Database::begin()
{
    // Files replaced under the connection would take the save into files no longer in the directory:
    // nothing is written, the files in place are opened, and the clerk saves again.
    const QString moved = m_backend->movedFile(connection(), m_attached);
    if (!moved.isEmpty()) {
        const bool reopened = reconnect();
        const QString replaced
            = QStringLiteral("Le fichier « %1 » a été remplacé pendant que VELMORA l'avait "
                             "ouvert (une restauration faite ailleurs) : rien n'a été "
                             "enregistré.")
                  .arg(QDir::toNativeSeparators(moved));
        m_lastError = reopened
            ? replaced
                + QStringLiteral(" La base vient d'être rouverte ; vos saisies restent à l'écran : "
                                 "enregistrez de nouveau.")
            : replaced + QStringLiteral(" La base n'a pas pu être rouverte : %1").arg(m_lastError);
        return false;
    }
    const QString statement = m_backend->beginStatement();
    for (int attempt = 0; attempt < 2; ++attempt) {
        {
            QSqlQuery q(connection());
            if (q.exec(statement))
                return true;
            m_lastError = describe(q.lastError(), QString());
        }
        if (!m_backend->reconnectsToBegin())
            return false;
        reconnect();
        if (!m_open) {
            m_lastError = QStringLiteral("%1\nRien n'a été enregistré. Vos saisies restent à l'écran ; la "
                                         "connexion sera rétablie à la prochaine action.")
                              .arg(m_lastError);
            return false;
        }
    }
    return false;
}

bool Database::commit()
{
    if (m_transactionDepth == 0)
        return false;
    if (--m_transactionDepth > 0)
        return true;
    noteWrite();
    emit releaseRequested();
    QSqlQuery q(connection());
    if (!q.exec(QStringLiteral("COMMIT"))) {
        m_lastError = describe(q.lastError(), QString());
        QSqlQuery(connection()).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

void Database::rollback()
{
    if (m_transactionDepth == 0)
        return;
    m_transactionDepth = 0;
    noteWrite();
    QSqlQuery q(connection());
    q.exec(QStringLiteral("ROLLBACK"));
}

qint64 Database::dataVersion(const QString &alias) const
{
    return m_backend->dataVersion(connection(), alias);
}

void Database::announceChange(const QString &table)
{
    m_backend->announceChange(connection(), table);
}

void Database::releaseStatements()
{
    emit releaseRequested();
}

QString Database::describe(const QSqlError &error, const QString &subject)
{
    const QString native = error.nativeErrorCode();
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    const QString where = subject.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(subject);
    // The server's own codes (SQLSTATE): a key taken meanwhile, a connection gone.
    if (native == QLatin1String("23505"))
        return QStringLiteral("Une autre copie de VELMORA vient d'enregistrer la même clé%1 : rien n'a été "
                              "enregistré.")
            .arg(where);
    // Two copies waiting on each other's rows: the server ends one of the two transactions.
    if (native == QLatin1String("40P01") || native == QLatin1String("40001")
        || native == QLatin1String("55P03"))
        return QStringLiteral("La base partagée est occupée par une autre copie de VELMORA%1 : rien n'a été "
                              "enregistré. Réessayez dans un instant.")
            .arg(where);
    if (native.startsWith(QLatin1String("08")) || native.startsWith(QLatin1String("57P"))
        || text.contains(QLatin1String("server closed the connection"))
        || text.contains(QLatin1String("no connection to the server"))
        || text.contains(QLatin1String("connection to server")))
        return QStringLiteral("Le serveur de la base partagée ne répond pas%1 : rien n'a été enregistré. "
                              "Vos saisies restent à l'écran ; la connexion sera rétablie à la prochaine "
                              "action.")
            .arg(where);
    if (native == QLatin1String("5") || native == QLatin1String("6")
        || text.contains(QLatin1String("locked")))
        return QStringLiteral("La base de données est occupée par une autre copie de VELMORA%1. "
                              "Réessayez dans un instant.")
            .arg(where);
    if (native == QLatin1String("26") || native == QLatin1String("11")
        || text.contains(QLatin1String("not a database")) || text.contains(QLatin1String("malformed")))
        return QStringLiteral("Le fichier%1 n'est pas une table valide : il est endommagé ou d'un autre "
                              "format. Il n'a pas été modifié.")
            .arg(where);
    if (native == QLatin1String("14") || text.contains(QLatin1String("unable to open")))
        return QStringLiteral("Impossible d'ouvrir le fichier%1.").arg(where);
    if (native == QLatin1String("8") || text.contains(QLatin1String("readonly")))
        return QStringLiteral("Le fichier%1 est en lecture seule : l'enregistrement est impossible.")
            .arg(where);
    if (native == QLatin1String("13") || text.contains(QLatin1String("full")))
        return QStringLiteral("Le disque est plein%1 : l'enregistrement est impossible.").arg(where);
    return QStringLiteral("Erreur de la base de données%1 : %2").arg(where, text);
}

bool Database::countsCanBeKept() const
{
    return m_backend->countsCanBeKept();
}
