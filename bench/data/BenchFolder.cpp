/*
 * Makes the benchmark data folders once per user, per order count and per table description, and
 * hands back their paths. cacheRoot finds or makes a private cache folder. ensure names the folder
 * after the order count and schemaKey. fillFolder creates the tables and then fills the workers
 * file and the orders file through fill, which runs one prepared insert per row inside a single
 * transaction. The folder is filled under a unique temporary name while a FolderLock on a file
 * beside it is held, and is then renamed into place. isOwnFolder is checked both before and after
 * the lock is taken, so a run that waited reuses the folder another run made meanwhile.
 */
#include "bench/data/BenchFolder.h"

#include "data/SqlStatement.h"
#include "data/TableFile.h"
#include "tools/datafolder/Tables.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// Raise it when the filling below changes what the folders hold.
constexpr int kFillingVersion = 2;

// Runs one statement and ignores any rows it returns; any failure becomes a runtime_error carrying
// SQLite's last message for db.
void run(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

template <typename Fill> void fill(const QString &path, const QString &insert, int rows, Fill values)
{
    sqlite3 *db = nullptr;
    // The file is opened read-write without SQLITE_OPEN_CREATE, so it must already exist;
    // fillFolder calls DataFolder::create first so that it does.
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    {
        // No journal and no syncing, because the folder is filled under a temporary name and
        // ensure removes it if filling fails, so durability during the bulk insert is not needed.
        run(db, "PRAGMA journal_mode=OFF");
        run(db, "PRAGMA synchronous=OFF");
        // One transaction around all rows, so SQLite commits once instead of once per insert.
        run(db, "BEGIN");
        // Prepared once and reused for every row; the enclosing braces end the statement's life
        // before sqlite3_close runs.
        SqlStatement statement(db, insert);
        for (int i = 0; i < rows; ++i) {
            values(statement, i);
            statement.step();
            statement.reset();
        }
        run(db, "COMMIT");
    }
    sqlite3_close(db);
}

void fillFolder(const QString &folder, int orders)
{
    DataFolder::create(folder);
    // Every file keeps its rows under the same table name, so it is quoted once and used in both
    // inserts.
    const QString table = quoteIdentifier(QString::fromLatin1(TableFile::kTableName));
    fill(folder + QStringLiteral("/emp.db"),
         QStringLiteral("INSERT INTO %1 (Nom_prenom, Prenom, Rotba, Sinf, Istidlali) VALUES (?1, ?2, ?3, ?4, ?5)").arg(table),
         BenchFolder::kWorkers, [](SqlStatement &s, int i) {
             // For i = 16, Sinf is 16 % 17 = 16 and Istidlali is 300 + 16 = 316; Istidlali stays
             // within 300..699.
             s.bind(1, QStringLiteral("عامل رقم %1").arg(i + 1));
             s.bind(2, QStringLiteral("لقب %1").arg(i + 1));
             s.bind(3, QStringLiteral("متصرف"));
             s.bind(4, double(i % 17));
             s.bind(5, double(300 + i % 400));
         });
    const QStringList months = {"جانفي", "فيفري", "مارس", "أفريل", "ماي", "جوان",
                                "جويلية", "أوت", "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر"};
    // Each worker's orders are spread over the whole file, as years of entry leave them.
    fill(folder + QStringLiteral("/ordre_mission.DB"),
         QStringLiteral("INSERT INTO %1 (Num_emplo, Num_o_me, Moin, Mawdou_mission, Dahab, Wosol, Date_d_allez, "
                        "Saa_d_allez, Date_d_router, Saa_d_router, Wassila_nakle, Adad_wajabet, Adad_mabit, "
                        "TAKHFID, Tot_akl, Tot_iwa, Tot_tran, Total) VALUES "
                        "(?1, ?2, ?3, 'مهمة', 'المدية', 'الجزائر', '2024-05-15', '08:00', '2024-05-16', '17:00', "
                        "'سيارة خاصة', 3, 2, 0, 450, 600, 1000, 2050)")
             .arg(table),
         orders, [&](SqlStatement &s, int i) {
             // Orders cycle through the workers. For i = 10,005 with kWorkers = 10,000, the order
             // goes to worker 6, with order number 10,005 / 10,000 + 1 = 2 and month index 10,005
             // % 12 = 9. With 1,000,000 orders, each worker gets 100 orders lying kWorkers rows
             // apart.
             s.bind(1, double(i % BenchFolder::kWorkers + 1));
             s.bind(2, QString::number(i / BenchFolder::kWorkers + 1));
             s.bind(3, months[i % 12]);
         });
}

// Whether `path` itself (not what a link there points to) is a folder of this user's own;
// with `privateOnly`, one that nobody else may write in either.
bool isOwnFolder(const QString &path, bool privateOnly)
{
    // lstat rather than stat, so a symbolic link at path is judged as itself and fails S_ISDIR.
    // The mask 022 tests the group and other write bits: 0755 gives 0 and passes, while 0775 gives
    // 020 and fails.
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (!privateOnly || (info.st_mode & 022) == 0);
}

// The user's own cache folder: what is found there was made by this user's runs, never
// planted by another user as it could be under a fixed name in /tmp.
QString cacheRoot()
{
    // The override wins; otherwise the cache base is XDG_CACHE_HOME, else ~/.cache, and
    // korvat-bench is appended only in those two cases.
    QString root = QString::fromLocal8Bit(qgetenv("KORVAT_BENCH_CACHE"));
    if (root.isEmpty()) {
        const QString xdg = QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME"));
        root = (xdg.isEmpty() ? QDir::home().filePath(QStringLiteral(".cache")) : xdg) + QStringLiteral("/korvat-bench");
    }
    // Only a folder made here is narrowed to 0700; an existing one keeps its mode and must pass
    // the check below as it is.
    if (!QFileInfo(root).exists() && QDir().mkpath(root))
        ::chmod(QFile::encodeName(root).constData(), 0700);
    if (!isOwnFolder(root, true))
        throw std::runtime_error("the bench cache " + root.toStdString()
                                 + " is not a folder of this user's that only this user may write in");
    return root;
}

// An exclusive lock on a file beside the folders, held for the guard's lifetime.
class FolderLock
{
public:
    explicit FolderLock(const QString &path)
    {
        // O_NOFOLLOW refuses a lock file that is a symbolic link, and O_CLOEXEC keeps the
        // descriptor out of child processes; flock waits until no other run holds the lock.
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ < 0 || flock(fd_, LOCK_EX) != 0)
            throw std::runtime_error("cannot lock " + path.toStdString());
    }
    // Closing this descriptor releases the flock.
    ~FolderLock() { ::close(fd_); }
    // Not copyable, so exactly one destructor closes the descriptor.
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int fd_ = -1;
};

} // namespace

namespace BenchFolder {

QString schemaKey()
{
    // The description covers the filling version, the table name used inside the files, and for
    // each table its file name, every field's name and declared type, and every index. A change in
    // any of these gives another hash. The separators '|', ',' and ';' keep neighbouring parts
    // apart.
    QByteArray description = QByteArray::number(kFillingVersion) + ' ' + TableFile::kTableName;
    for (const TableSchema::TableSpec &table : DataFolder::tables()) {
        description += '|';
        description += table.fileName;
        for (const TableSchema::FieldSpec &field : table.fields)
            description += ',' + QByteArray(field.name) + ' ' + FieldTypes::declaration(field.type, field.size).toUtf8();
        for (const TableSchema::IndexSpec &index : table.indexes)
            description += ';' + QByteArray(index.name) + ' ' + index.field;
    }
    // Only the first 12 hex digits (48 bits) of the SHA-256 go into the name.
    return QString::fromLatin1(QCryptographicHash::hash(description, QCryptographicHash::Sha256).toHex().left(12));
}

QString ensure(int orders)
{
    // For 1,000,000 orders this gives korvat-bench-data-1000000- followed by the 12 hex digits of
    // schemaKey.
    const QString name = QStringLiteral("korvat-bench-data-%1-%2").arg(orders).arg(schemaKey());
    QDir root(cacheRoot());
    const QString folder = root.filePath(name);
    // This check runs without the lock, because a folder only takes its final name through the
    // rename below and so is complete when found.
    if (isOwnFolder(folder, false))
        return folder;
    // Each name has its own lock file, so runs for different order counts or descriptions do not
    // wait on each other.
    const FolderLock lock(root.filePath(name + QStringLiteral(".lock")));
    if (isOwnFolder(folder, false)) // made by another run while this one waited
        return folder;
    // The name is unique to this run and sits inside root, so concurrent or leftover temporary
    // folders never clash and the rename stays within one folder.
    const QString making = root.filePath(name + QStringLiteral(".making-") + QUuid::createUuid().toString(QUuid::Id128));
    try {
        fillFolder(making, orders);
    } catch (...) {
        // A half-filled folder is removed before the error is passed on.
        QDir(making).removeRecursively();
        throw;
    }
    // This rename is what publishes the folder under its final name.
    if (!root.rename(QFileInfo(making).fileName(), name)) {
        QDir(making).removeRecursively();
        throw std::runtime_error("cannot put the bench folder in place: " + folder.toStdString());
    }
    return folder;
}

} // namespace BenchFolder
