#pragma once
// Files and folders that really refuse writes while these objects live: read-only
// permissions, and the immutable attribute where permissions do not bind (tests run as
// root here). ok() tells whether the refusal holds; without chattr's support it may not.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <memory>
#include <vector>

class Unwritable
{
public:
    Unwritable(const Unwritable &) = delete;
    Unwritable &operator=(const Unwritable &) = delete;
    bool ok() const { return ok_; }

protected:
    Unwritable(const QString &path, QFile::Permissions readOnly, QFile::Permissions writable)
        : path_(path), writable_(writable)
    {
        QFile::setPermissions(path_, readOnly);
        immutable_ = QProcess::execute("chattr", {"+i", path_}) == 0;
    }
    ~Unwritable()
    {
        if (immutable_)
            QProcess::execute("chattr", {"-i", path_});
        QFile::setPermissions(path_, writable_);
    }

    QString path_;
    bool ok_ = false;

private:
    QFile::Permissions writable_;
    bool immutable_ = false;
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
