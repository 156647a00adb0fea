#pragma once
// Files and folders that really refuse writes while these objects live: read-only
// permissions, which bind root as well, as the calling thread sets aside the two
// capabilities by which root passes over file modes. ok() tells whether the refusal holds
// (probed by trying to write); a test that cannot have it skips, saying kCannot.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

// For its life, the calling thread's file accesses obey file modes, root's included: the
// capabilities that override them leave its effective set and stay permitted, so they
// come back afterwards. Threads are apart here: only this thread's accesses are bound.
class FileModesBind
{
public:
    FileModesBind()
    {
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct bound[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(saved_), std::end(saved_), std::begin(bound));
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            bound[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        set_ = ::syscall(SYS_capset, &header_, bound) == 0;
    }
    ~FileModesBind()
    {
        if (set_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    FileModesBind(const FileModesBind &) = delete;
    FileModesBind &operator=(const FileModesBind &) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
    bool set_ = false;
};

class Unwritable
{
public:
    static constexpr const char *kCannot =
        "file modes do not stop this process's writes here (not even with root's overriding capabilities set aside)";

    Unwritable(const Unwritable &) = delete;
    Unwritable &operator=(const Unwritable &) = delete;
    bool ok() const { return ok_; }

protected:
    Unwritable(const QString &path, QFile::Permissions readOnly, QFile::Permissions writable)
        : path_(path), writable_(writable)
    {
        QFile::setPermissions(path_, readOnly);
        bind_ = std::make_unique<FileModesBind>();
    }
    ~Unwritable()
    {
        bind_.reset();
        QFile::setPermissions(path_, writable_);
    }

    QString path_;
    bool ok_ = false;

private:
    QFile::Permissions writable_;
    std::unique_ptr<FileModesBind> bind_;
};

class UnwritableFile : public Unwritable
{
public:
    explicit UnwritableFile(const QString &path)
        : Unwritable(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther,
                     QFile::ReadOwner | QFile::WriteOwner)
    {
        QFile probe(path_);
        ok_ = !probe.open(QIODevice::ReadWrite);
    }
};

// A folder in which nothing can be created, renamed or removed (an SQLite journal
// included), and every file of which refuses writes as well.
class UnwritableFolder : public Unwritable
{
public:
    explicit UnwritableFolder(const QString &path)
        : Unwritable(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                               | QFile::ReadOther | QFile::ExeOther,
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
    {
        bool filesRefuse = true;
        for (const QFileInfo &file : QDir(path_).entryInfoList(QDir::Files)) {
            files_.push_back(std::make_unique<UnwritableFile>(file.filePath()));
            filesRefuse = filesRefuse && files_.back()->ok();
        }
        QFile probe(path_ + QStringLiteral("/probe"));
        ok_ = filesRefuse && !probe.open(QIODevice::WriteOnly);
    }
    // The files are made writable again before the folder.
    ~UnwritableFolder() { files_.clear(); }

private:
    std::vector<std::unique_ptr<UnwritableFile>> files_;
};
