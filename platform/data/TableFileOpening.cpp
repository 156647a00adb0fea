// Opening a table file: checks that cost the same whatever the file's size, each failure
// told for what it is (not a table file, damaged, locked, or left half-written where it
// cannot be recovered). A file that fails is left as it was.
#include "data/TableFile.h"

#include "core/WorkAhead.h"
#include "data/EDatabaseError.h"
#include "data/SqlStatement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <sqlite3.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace {

// How long opening waits for another program's write to end before saying the file is
// locked; a post of another copy takes milliseconds.
constexpr int kOpeningWaitMs = 1000;
// The wait of every later operation.
constexpr int kWorkingWaitMs = 5000;

// A file that opening refuses, with why.
struct Refusal
{
    QString message;
};

Refusal invalid(const QString &fileName, const QString &why)
{
    return {QStringLiteral("'%1' is not a valid table file: %2").arg(fileName, why)};
}

Refusal locked(const QString &fileName)
{
    return {QStringLiteral("'%1' is locked by another program: try again later").arg(fileName)};
}

Refusal unrecoverable(const QString &fileName, const QString &what)
{
    return {QStringLiteral("'%1' was left half-written and cannot be recovered: %2 is read-only").arg(fileName, what)};
}

bool writable(const QString &path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }

// A journal left by a write that never ended is rolled back on the first read, which needs
// the file and its folder writable; said before SQLite tries, so nothing is touched.
std::optional<Refusal> blockedRecovery(const QFileInfo &file)
{
    const QFileInfo journal(file.absoluteFilePath() + QStringLiteral("-journal"));
    if (!journal.isFile() || journal.size() == 0)
        return std::nullopt;
    if (!writable(file.absoluteFilePath()))
        return unrecoverable(file.fileName(), QStringLiteral("the file"));
    if (!writable(file.absolutePath()))
        return unrecoverable(file.fileName(), QStringLiteral("the folder '%1'").arg(QDir::toNativeSeparators(file.absolutePath())));
    return std::nullopt;
}

// What SQLite's refusal means to the operator.
Refusal refusalOf(sqlite3 *db, const QFileInfo &file)
{
    const QString name = file.fileName();
    const int code = sqlite3_extended_errcode(db);
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return locked(name);
    case SQLITE_NOTADB:
        return invalid(name, sqliteMessage(db));
    case SQLITE_CORRUPT:
        return {QStringLiteral("'%1' is damaged: %2").arg(name, sqliteMessage(db))};
    default:
        break;
    }
    if (code == SQLITE_READONLY_ROLLBACK)
        return unrecoverable(name, QStringLiteral("the file"));
    if (code == SQLITE_IOERR_DELETE && !writable(file.absolutePath()))
        return unrecoverable(name, QStringLiteral("the folder '%1'").arg(QDir::toNativeSeparators(file.absolutePath())));
    return {QStringLiteral("Cannot open table file '%1': %2").arg(name, sqliteMessage(db))};
}

struct FileHeader
{
    quint32 pageSize = 0;
    quint32 pageCount = 0;      // 0 when the header does not vouch for it
};

// The header's page size and page count (offsets 16, 28; the count is valid only while the
// change counter at 24 equals the version at 92). Nothing for a header of a journal-less
// write-ahead file, whose size says nothing.
std::optional<FileHeader> readHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(100);
    if (bytes.size() < 100 || bytes[18] == 2 || bytes[19] == 2)
        return std::nullopt;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    FileHeader header;
    header.pageSize = qFromBigEndian<quint16>(data + 16);
    if (header.pageSize == 1)
        header.pageSize = 65536;
    if (qFromBigEndian<quint32>(data + 24) == qFromBigEndian<quint32>(data + 92))
        header.pageCount = qFromBigEndian<quint32>(data + 28);
    return header;
}

} // namespace

struct TableFile::Registry
{
    std::mutex lock;
    std::map<QString, std::weak_ptr<TableFile>> open;
    std::set<QString> damaged;
};

// Never destroyed: a file object still held at exit may outlive any other static.
TableFile::Registry &TableFile::registry()
{
    static auto *files = new Registry;
    return *files;
}

std::shared_ptr<TableFile> TableFile::find(const QString &path)
{
    Registry &files = registry();
    const std::lock_guard locked(files.lock);
    const auto it = files.open.find(path);
    return it == files.open.end() ? nullptr : it->second.lock();
}

void TableFile::enrol(const std::shared_ptr<TableFile> &file)
{
    Registry &files = registry();
    const std::lock_guard locked(files.lock);
    file->health_.damaged = files.damaged.contains(file->path_);
    files.open[file->path_] = file;
}

// Damage found in this run outlives the file object: a later opening refuses writes too.
// Only this object's own entry goes; a refused object never had one, and a newer object of
// the same path keeps its own.
void TableFile::forget()
{
    Registry &files = registry();
    const std::lock_guard locked(files.lock);
    if (health_.damaged)
        files.damaged.insert(path_);
    const auto it = files.open.find(path_);
    if (it != files.open.end() && it->second.expired())
        files.open.erase(it);
}

namespace {

// Files opened ahead, by canonical path.
WorkAhead<std::shared_ptr<TableFile>> &aheadFiles()
{
    static WorkAhead<std::shared_ptr<TableFile>> files;
    return files;
}

} // namespace

std::shared_ptr<TableFile> TableFile::open(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw EDatabaseError(QStringLiteral("Table file '%1' does not exist").arg(path));
    if (!info.isFile())
        throw EDatabaseError(QStringLiteral("Table file '%1' is not a file").arg(path));
    const QString key = info.canonicalFilePath();
    if (auto shared = find(key))
        return shared;
    std::shared_ptr<TableFile> file = takeAhead(key);
    if (!file)
        file = openChecked(key, path);
    enrol(file);
    return file;
}

std::shared_ptr<TableFile> TableFile::openChecked(const QString &key, const QString &path)
{
    if (const auto refusal = blockedRecovery(QFileInfo(key)))
        throw EDatabaseError(refusal->message);
    sqlite3 *db = nullptr;
    // Read and write, never create: a missing or foreign file must stay as it is. A
    // connection is used by one thread at a time (the one opening ahead hands it over
    // through its future), so SQLite need not lock around every call.
    const int rc = sqlite3_open_v2(key.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::shared_ptr<TableFile> file(new TableFile(db, key, QFileInfo(key).fileName()));
    if (rc != SQLITE_OK)
        throw EDatabaseError(QStringLiteral("Cannot open table file '%1': %2").arg(path, sqliteMessage(db)));
    // A quoted name that names no column is an error, never a text value: a column that
    // another program renames under an open file must not read back as its own name.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    file->check();
    return file;
}

// A file opened ahead is kept only until its table takes it: the file object then lives
// as long as its tables hold it, so closing them closes the file, and the next opening
// checks it again.
void TableFile::openAhead(const QStringList &paths)
{
    std::vector<std::pair<QString, WorkAhead<std::shared_ptr<TableFile>>::Job>> opens;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        const QString key = info.canonicalFilePath();
        if (!info.isFile() || aheadFiles().waiting(key))
            continue;
        opens.emplace_back(key, [key]() -> std::shared_ptr<TableFile> {
            try {
                return openChecked(key, key);
            } catch (...) {
                return nullptr; // its table opens it again and says why
            }
        });
    }
    aheadFiles().start(std::move(opens));
}

void TableFile::finishOpeningAhead() { aheadFiles().finish(); }

std::shared_ptr<TableFile> TableFile::takeAhead(const QString &key)
{
    return aheadFiles().take(key).value_or(nullptr);
}

// Only reads, within one read transaction, so no other program's write lands between the
// checks; a refused file is left untouched.
void TableFile::check()
{
    sqlite3_busy_timeout(db_, kOpeningWaitMs);
    std::optional<Refusal> refusal;
    try {
        exec("BEGIN");
        checkSchema();
        readColumns();
        readIndexes();
        checkSize();
        exec("COMMIT");
    } catch (const Refusal &why) {
        refusal = why;
    } catch (const EDatabaseError &) {
        refusal = refusalOf(db_, QFileInfo(path_));
    }
    if (refusal) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        health_.damaged = false; // a refused file is not remembered as one of this run's files
        throw EDatabaseError(refusal->message);
    }
    sqlite3_busy_timeout(db_, kWorkingWaitMs);
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
    exec("PRAGMA synchronous=FULL");
}

// A table file holds its table, that table's indexes and the autoincrement counter;
// anything else (a trigger, a view, another table) could act on every write.
void TableFile::checkSchema()
{
    SqlStatement schema(db_, QStringLiteral("SELECT type, name, tbl_name FROM sqlite_schema"));
    bool hasTable = false;
    const QString table = QString::fromLatin1(kTableName);
    while (schema.step()) {
        const QString type = schema.columnText(0);
        const QString name = schema.columnText(1);
        if (type == QLatin1String("table") && name == table)
            hasTable = true;
        else if (!(type == QLatin1String("index") && schema.columnText(2) == table)
                 && !(type == QLatin1String("table") && name == QLatin1String("sqlite_sequence")))
            throw invalid(health_.fileName, QStringLiteral("it holds the %1 '%2'").arg(type, name));
    }
    if (!hasTable)
        throw invalid(health_.fileName, QStringLiteral("it holds no table"));
}

void TableFile::readColumns()
{
    SqlStatement info(db_, QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?1)"));
    info.bind(1, QString::fromLatin1(kTableName));
    while (info.step())
        columns_.push_back({info.columnText(0), FieldTypes::parseDeclaration(info.columnText(1), info.columnInt(2) > 0)});
}

void TableFile::readIndexes()
{
    SqlStatement names(db_, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'index' AND tbl_name = ?1"));
    names.bind(1, QString::fromLatin1(kTableName));
    SqlStatement info(db_, QStringLiteral("SELECT name FROM pragma_index_info(?1) ORDER BY seqno"));
    while (names.step()) {
        Index index{names.columnText(0), std::nullopt};
        info.reset();
        info.bind(1, index.name);
        if (info.step())
            index.firstColumn = info.columnText(0);
        indexes_.push_back(std::move(index));
    }
}

// A file cut short or grown past its pages no longer matches its header.
void TableFile::checkSize()
{
    const std::optional<FileHeader> header = readHeader(path_);
    if (!header || header->pageCount == 0)
        return;
    const qint64 expected = qint64(header->pageCount) * header->pageSize;
    if (QFileInfo(path_).size() != expected)
        throw Refusal{QStringLiteral("'%1' is damaged: its size does not match its header").arg(health_.fileName)};
}
