/*
 * Runs a private CUPS scheduler for print tests. start() writes a configuration under a temporary
 * folder with a socket inside it, launches cupsd as a child tied to this process's life, and
 * points every CUPS client of the process at that socket. It then adds one queue, kName, makes it
 * the default and disables it. start() returns an empty string on success, or the reason it
 * failed. pid_, root_ and adminError_ carry the state between start(), stop() and the queries;
 * jobs() and spooledDocuments() read what was queued through the library and the spool folder. A
 * folder left behind by a test that was killed is removed at the next start().
 */
#include "tests/report/CupsQueue.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cups/cups.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace {

bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    // Succeeds only when the file opens and every UTF-8 byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

QString socketOf(const QTemporaryDir &root)
{
    return root.filePath(QStringLiteral("cups.sock"));
}

const QString kOwner = QStringLiteral("owner"); // the test process a scheduler's folder belongs to

// A test killed outright leaves its folder behind (its scheduler died with it): remove
// the folders of this user whose test process has gone.
void removeLeftFolders()
{
    const QDir tmp(QStringLiteral("/tmp"));
    // Only kq-* folders owned by this effective user are looked at.
    for (const QFileInfo &folder : tmp.entryInfoList({QStringLiteral("kq-*")}, QDir::Dirs | QDir::NoSymLinks)) {
        if (folder.ownerId() != ::geteuid())
            continue;
        QFile owner(folder.filePath() + u'/' + kOwner);
        if (!owner.open(QIODevice::ReadOnly))
            continue; // being set up, or not ours
        bool isNumber = false;
        const pid_t pid = pid_t(owner.readAll().trimmed().toLong(&isNumber));
        // A folder is removed only when its owner file holds a positive pid for which kill(pid, 0)
        // fails with ESRCH. A live process or an EPERM error keeps the folder.
        if (isNumber && pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH)
            QDir(folder.filePath()).removeRecursively();
    }
}

// Starts `program` as a child that is killed when this process ends, however it ends.
// Only async-signal-safe calls between fork and exec: the test process has threads.
pid_t startAttached(const QByteArray &program, const QList<QByteArray> &arguments)
{
    // The argument vector is built before fork, so the child only makes system calls. Its pointers
    // stay valid as long as program and arguments live.
    std::vector<char *> argv{const_cast<char *>(program.constData())};
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    // /dev/null is opened with close-on-exec: the child copies it onto descriptors 0 to 2, and the
    // original descriptor closes itself at exec.
    const int devnull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devnull < 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The death signal follows the forking thread, which is the test's main thread.
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
            ::_exit(127);
        for (int fd : {0, 1, 2})
            ::dup2(devnull, fd);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(devnull);
    // This is -1 when fork fails, and the same -1 is returned when /dev/null cannot be opened.
    return pid;
}

bool exited(pid_t pid)
{
    int status = 0;
    // WNOHANG makes this a poll: it is true only when the child has ended and is reaped by this
    // call.
    return ::waitpid(pid, &status, WNOHANG) == pid;
}

// A request that any running scheduler answers, with or without queues.
bool schedulerAnswers()
{
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, ippNewRequest(IPP_OP_CUPS_GET_PRINTERS), "/"));
    const ipp_status_t status = cupsLastError();
    // A scheduler with no queues answers the printer list with "not found", so that status also
    // counts as an answer.
    return status == IPP_STATUS_OK || status == IPP_STATUS_ERROR_NOT_FOUND;
}

} // namespace

QString CupsQueue::start()
{
    const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
    if (!QFile::exists(cupsd))
        return QStringLiteral("cupsd is not installed (Debian package cups)");
    // Old folders are cleared before this run's own owner file is written.
    removeLeftFolders();
    if (!root_.isValid())
        return QStringLiteral("no temporary folder");
    // The pid written here lets a later run tell whether this folder's test is still alive.
    writeFile(root_.filePath(kOwner), QString::number(::getpid()));
    QDir dir(root_.path());
    for (const char *sub : {"conf", "spool", "tmp", "cache", "state", "log"})
        dir.mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(root_.filePath(QStringLiteral("tmp")), QFileDevice::Permissions(0x7777));
    const QString conf = root_.filePath(QStringLiteral("conf"));
    // The scheduler listens only on the socket in the folder and accepts every request without
    // authentication, so lpadmin can manage queues as this user.
    writeFile(conf + QStringLiteral("/cupsd.conf"),
              QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                  .arg(socketOf(root_)));
    // Server root, spool, temporary, cache, state and log folders all go under the temporary
    // folder, with the system's filters and data. FileDevice Yes allows the file: device the queue
    // uses.
    writeFile(conf + QStringLiteral("/cups-files.conf"),
              QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                             "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                             "FileDevice Yes\n")
                  .arg(root_.path()));
    // -f keeps cupsd in the foreground, so pid_ is the scheduler itself and exited() can watch it.
    // -c and -s name the two files written above.
    pid_ = startAttached(cupsd.toLocal8Bit(), {"-f", "-c", (conf + QStringLiteral("/cupsd.conf")).toLocal8Bit(), "-s",
                                                (conf + QStringLiteral("/cups-files.conf")).toLocal8Bit()});
    if (pid_ <= 0) {
        pid_ = 0;
        return QStringLiteral("cupsd did not start");
    }
    // Every CUPS client of this process, Qt's printing included, talks to this scheduler.
    const QByteArray socket = socketOf(root_).toLocal8Bit();
    // The environment variable reaches child processes such as lpadmin, while cupsSetServer
    // redirects this process's library calls.
    setenv("CUPS_SERVER", socket.constData(), 1);
    cupsSetServer(socket.constData());
    if (const QString why = awaitAnswer(); !why.isEmpty())
        return why;
    if (!addQueue())
        return QStringLiteral("the queue could not be added: %1").arg(adminError_);
    return {};
}

// A loaded machine may take long to start the scheduler: it is ready when it answers.
QString CupsQueue::awaitAnswer()
{
    // The folder goes with the scheduler: the message carries the log itself.
    const auto log = [this] {
        // The last 2000 bytes of the error log are read.
        QFile file(root_.filePath(QStringLiteral("log/error_log")));
        file.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(file.readAll().right(2000));
    };
    // Polls every 50 ms for up to 60 s. If the child exits, pid_ is cleared so stop() does nothing
    // for it.
    QDeadlineTimer deadline(std::chrono::seconds(60));
    while (!schedulerAnswers()) {
        if (exited(pid_)) {
            pid_ = 0;
            return QStringLiteral("cupsd stopped:\n%1").arg(log());
        }
        if (deadline.hasExpired())
            return QStringLiteral("cupsd did not answer within a minute:\n%1").arg(log());
        QThread::msleep(50);
    }
    return {};
}

void CupsQueue::stop()
{
    // Nothing happens when start() never launched the scheduler or it has already stopped.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    bool gone = false;
    // Waits up to 200 × 50 ms = 10 s after SIGTERM, then kills the scheduler and waits for it.
    for (int i = 0; i < 200 && !(gone = exited(pid_)); ++i)
        QThread::msleep(50);
    if (!gone) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    pid_ = 0;
    // Its files go once it has gone.
    root_.remove();
}

bool CupsQueue::admin(const QString &command, const QStringList &arguments)
{
    QProcess process;
    // The command is run from /usr/sbin.
    process.start(QStringLiteral("/usr/sbin/") + command, arguments);
    // Success needs the command to finish within 20 s, exit normally and return code 0.
    const bool done =
        process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // On failure the trimmed error output is kept for start()'s message; on success the old
    // message is cleared.
    adminError_ = done ? QString() : QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return done;
}

bool CupsQueue::addQueue()
{
    return admin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), kName, QStringLiteral("-v"), QStringLiteral("file:///dev/null"),
                                             QStringLiteral("-P"), QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"),
                                             QStringLiteral("-E")})
        && admin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), kName, QStringLiteral("-o"),
                                             QStringLiteral("job-quota-period=0"), QStringLiteral("-o"),
                                             QStringLiteral("job-k-limit=0")})
        && admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kName})
        && admin(QStringLiteral("cupsdisable"), {kName});
}

std::vector<CupsQueue::Job> CupsQueue::jobs(const QString &queue) const
{
    cups_job_t *list = nullptr;
    const QByteArray name = queue.toLocal8Bit();
    // An empty queue name asks for the jobs of every queue; CUPS_WHICHJOBS_ALL includes finished
    // jobs.
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, queue.isEmpty() ? nullptr : name.constData(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<Job> out;
    for (int i = 0; i < count; ++i)
        out.push_back({list[i].id, QString::fromUtf8(list[i].title),
                       root_.filePath(QStringLiteral("spool/d%1-001").arg(list[i].id, 5, 10, QLatin1Char('0')))});
    cupsFreeJobs(count, list);
    return out;
}

QStringList CupsQueue::spooledDocuments() const
{
    // Files whose names start with d in the spool, sorted by name.
    return QDir(root_.filePath(QStringLiteral("spool"))).entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name);
}

QString pdfPageSize(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    pdfinfo.waitForFinished(20000);
    // Returns the trimmed text after "Page size:" in pdfinfo's output, or an empty string when no
    // such line was read within the 20 s wait.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+(.*)")).match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}
