#include "bench/data/BenchFolder.h"

#include "data/SqlStatement.h"
#include "data/TableFile.h"
#include "tools/datafolder/Tables.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <stdexcept>

namespace {

const QString kFolder = QStringLiteral("/tmp/korvat-bench-data-1m");
const QString kDone = kFolder + QStringLiteral("/.complete");

void run(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

template <typename Fill> void fill(const QString &path, const QString &insert, int rows, Fill values)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    {
        run(db, "BEGIN");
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

} // namespace

namespace BenchFolder {

QString ensure()
{
    if (QFile::exists(kDone))
        return kFolder;
    QDir(kFolder).removeRecursively();
    DataFolder::create(kFolder);
    const QString table = quoteIdentifier(QString::fromLatin1(TableFile::kTableName));
    fill(kFolder + QStringLiteral("/emp.db"),
         QStringLiteral("INSERT INTO %1 (Nom_prenom, Prenom, Rotba, Sinf, Istidlali) VALUES (?1, ?2, ?3, ?4, ?5)").arg(table),
         kWorkers, [](SqlStatement &s, int i) {
             s.bind(1, QStringLiteral("عامل رقم %1").arg(i + 1));
             s.bind(2, QStringLiteral("لقب %1").arg(i + 1));
             s.bind(3, QStringLiteral("متصرف"));
             s.bind(4, double(i % 17));
             s.bind(5, double(300 + i % 400));
         });
    const QStringList months = {"جانفي", "فيفري", "مارس", "أفريل", "ماي", "جوان",
                                "جويلية", "أوت", "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر"};
    // Each worker's orders are spread over the whole file, as years of entry leave them.
    fill(kFolder + QStringLiteral("/ordre_mission.DB"),
         QStringLiteral("INSERT INTO %1 (Num_emplo, Num_o_me, Moin, Mawdou_mission, Dahab, Wosol, Date_d_allez, "
                        "Saa_d_allez, Date_d_router, Saa_d_router, Wassila_nakle, Adad_wajabet, Adad_mabit, "
                        "TAKHFID, Tot_akl, Tot_iwa, Tot_tran, Total) VALUES "
                        "(?1, ?2, ?3, 'مهمة', 'المدية', 'الجزائر', '2024-05-15', '08:00', '2024-05-16', '17:00', "
                        "'سيارة خاصة', 3, 2, 0, 450, 600, 1000, 2050)")
             .arg(table),
         kOrders, [&](SqlStatement &s, int i) {
             s.bind(1, double(i % kWorkers + 1));
             s.bind(2, QString::number(i / kWorkers + 1));
             s.bind(3, months[i % 12]);
         });
    QFile done(kDone);
    done.open(QIODevice::WriteOnly);
    return kFolder;
}

} // namespace BenchFolder
