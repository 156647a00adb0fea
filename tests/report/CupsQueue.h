#pragma once
// A CUPS scheduler of the test's own, in a temporary folder, with one queue of the
// cups-pdf driver (A4 by default). The queue is stopped, so its jobs stay in the spool
// where the test reads them; its device is /dev/null, which a scheduler run by any user
// may use (cups-pdf's own backend runs only under a root scheduler). The scheduler is a
// child of the test and dies with it.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>
#include <vector>

class CupsQueue
{
public:
    static inline const QString kName = QStringLiteral("KorvatA4");

    CupsQueue() = default;
    CupsQueue(const CupsQueue &) = delete;
    CupsQueue &operator=(const CupsQueue &) = delete;
    ~CupsQueue() { stop(); }

    // Starts the scheduler and points this process's printing at it; returns an empty
    // text, or why it could not.
    QString start();
    void stop();

    // Runs one of CUPS's administration commands (lpadmin, cupsreject...) on it.
    bool admin(const QString &command, const QStringList &arguments);
    bool addQueue();

    struct Job
    {
        int id = 0;
        QString title;
        QString document; // the spooled file
    };
    // The jobs of one queue, or of every queue the scheduler has when `queue` is empty.
    std::vector<Job> jobs(const QString &queue = kName) const;
    // Every document file in the scheduler's spool, whichever queue (if any) lists it.
    QStringList spooledDocuments() const;

private:
    QString awaitAnswer();

    QTemporaryDir root_{QStringLiteral("/tmp/kq-XXXXXX")}; // a socket's path must be short
    pid_t pid_ = 0;
    QString adminError_; // what the last administration command that failed said
};

// What pdfinfo says of a PDF's first page size ("1191 x 842 pts (A3)").
QString pdfPageSize(const QString &path);
