#include "core/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

namespace {

// Closes the descriptor however the read ends.
class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

Contents refused(Refusal refusal, const QString &reason) { return {QByteArray(), refusal, reason}; }

Contents refusedByErrno() { return refused(Refusal::Unreadable, QString::fromLocal8Bit(std::strerror(errno))); }

} // namespace

Contents read(const QString &path, qint64 maxBytes)
{
    // Non-blocking, so that opening a fifo does not wait for a writer; the type is checked
    // on the opened file itself, so it cannot change between the check and the read.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return refusedByErrno();
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return refusedByErrno();
    if (!S_ISREG(info.st_mode))
        return refused(Refusal::NotRegular, QStringLiteral("not a regular file"));
    if (info.st_size > maxBytes)
        return refused(Refusal::TooLarge, QStringLiteral("larger than %1 MB").arg(maxBytes / (1024 * 1024)));

    // Never more than the limit, even from a file that grows while it is read.
    Contents contents;
    contents.bytes = QByteArray(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < contents.bytes.size()) {
        const ssize_t n =
            ::read(file.get(), contents.bytes.data() + got, static_cast<size_t>(contents.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return refusedByErrno();
        if (n == 0)
            break;
        got += n;
    }
    contents.bytes.truncate(got);
    return contents;
}

} // namespace RegularFile
