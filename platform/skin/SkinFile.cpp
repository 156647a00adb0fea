#include "skin/SkinFile.h"

#include "skin/SkinError.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw ESkinError(QStringLiteral("Skin error: cannot read %1: %2").arg(path, reason));
}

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

} // namespace

namespace SkinFile {

QByteArray read(const QString &path)
{
    // Non-blocking, so that opening a fifo does not wait for a writer; the type is checked
    // on the opened file itself, so it cannot change between the check and the read.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        fail(path, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        fail(path, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(info.st_mode))
        fail(path, QStringLiteral("not a regular file"));
    if (info.st_size > maxSize)
        fail(path, QStringLiteral("larger than %1 MB").arg(maxSize / (1024 * 1024)));

    // Never more than the limit, even from a file that grows while it is read.
    QByteArray data(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(file.get(), data.data() + got, static_cast<size_t>(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(path, QString::fromLocal8Bit(std::strerror(errno)));
        if (n == 0)
            break;
        got += n;
    }
    data.truncate(got);
    return data;
}

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace SkinFile
