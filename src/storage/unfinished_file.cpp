#include "storage/unfinished_file.h"

#include "core/game_file_check.h"
#include "core/game_folder.h"
#include "storage/kept_file.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace tessolo {

namespace {

QString& setFolder()
{
    static QString folder;
    return folder;
}

// The folder named, else the one set, else (empty) the working folder.
const QString& folderOf(const QString& folder)
{
    return folder.isEmpty() ? setFolder() : folder;
}

QString pathIn(int side, const QString& folder)
{
    const QString file = unfinishedFileName(side);
    const QString& in = folderOf(folder);
    return in.isEmpty() ? file : QDir(in).filePath(file);
}

// A game with no folder of its own writes nothing into the folder it plays from.
bool keepsFiles(const QString& folder)
{
    return !folder.isEmpty() || !setFolder().isEmpty() || savedFilesKept();
}

// Whether `name` may take the file set aside: nothing there, or a plain file
// (an earlier damaged copy, replaced). A link is replaced as a name, never
// followed; a folder or anything else is left alone.
bool mayTakeAside(const QByteArray& name)
{
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode) || S_ISLNK(info.st_mode);
}

// Moves whatever stands at `path` (a file, a link, a pipe) aside by name,
// without opening it: under ".damaged", else the first free numbered name.
// Where none will take it, it stays; the game then just never reads it.
void setAside(const QString& path)
{
    const QByteArray from = QFile::encodeName(path);
    const QByteArray damaged = from + kDamagedSuffix;
    for (int n = 0; n <= kMaxDamagedNumber; ++n) {
        const QByteArray to = n == 0 ? damaged : damaged + '.' + QByteArray::number(n);
        if (mayTakeAside(to) && std::rename(from.constData(), to.constData()) == 0)
            return;
    }
}

}  // namespace

void setUnfinishedFolder(const QString& folder)
{
    setFolder() = folder;
}

QString unfinishedFileName(int side)
{
    return QStringLiteral("tessolo-unfinished-%1x%1.ini").arg(side);
}

bool unfinishedExists(int side, const QString& folder)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(pathIn(side, folder)).constData(), &info) == 0;
}

std::optional<QByteArray> readUnfinished(int side, const std::function<bool(QByteArrayView)>& readable,
                                         const QString& folder)
{
    const QString path = pathIn(side, folder);
    if (!keepsFiles(folder) || !unfinishedExists(side, folder))
        return std::nullopt;
    QFile file;
    std::optional<QByteArray> text;
    if (openGameFile(file, path, GameFileKind::Saved)) {
        const qint64 limit = maxGameFileSize(GameFileKind::Saved);
        QByteArray bytes = file.read(limit + 1);
        if (file.error() == QFileDevice::NoError && bytes.size() <= limit && readable(bytes))
            text = std::move(bytes);
        file.close();
    }
    if (!text)
        setAside(path);
    return text;
}

bool writeUnfinished(int side, const QByteArray& text, const QString& folder)
{
    if (!keepsFiles(folder) || text.size() > maxGameFileSize(GameFileKind::Saved))
        return false;
    return writeKeptFile(folderOf(folder), unfinishedFileName(side), text).ok();
}

bool removeUnfinished(int side, const QString& folder)
{
    if (!keepsFiles(folder))
        return false;
    const QByteArray name = QFile::encodeName(pathIn(side, folder));
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

}  // namespace tessolo
