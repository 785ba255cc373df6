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

QString pathIn(const QString& file, const QString& folder)
{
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

// "tessolo-unfinished-4x4.ini" for `what` "unfinished" and the board of side 4.
QString keptName(const char* what, BoardSide board)
{
    return QStringLiteral("tessolo-%1-%2x%2.ini").arg(QLatin1String(what)).arg(board.n);
}

bool exists(const QString& file, const QString& folder)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(pathIn(file, folder)).constData(), &info) == 0;
}

std::optional<QByteArray> read(const QString& file, const std::function<bool(QByteArrayView)>& readable,
                               const QString& folder)
{
    const QString path = pathIn(file, folder);
    if (!keepsFiles(folder) || !exists(file, folder))
        return std::nullopt;
    QFile opened;
    std::optional<QByteArray> text;
    if (openGameFile(opened, path, GameFileKind::Saved)) {
        const qint64 limit = maxGameFileSize(GameFileKind::Saved);
        QByteArray bytes = opened.read(limit + 1);
        if (opened.error() == QFileDevice::NoError && bytes.size() <= limit && readable(bytes))
            text = std::move(bytes);
        opened.close();
    }
    if (!text)
        setAside(path);
    return text;
}

bool write(const QString& file, const QByteArray& text, const QString& folder)
{
    if (!keepsFiles(folder) || text.size() > maxGameFileSize(GameFileKind::Saved))
        return false;
    return writeKeptFile(folderOf(folder), file, text).ok();
}

bool remove(const QString& file, const QString& folder)
{
    if (!keepsFiles(folder))
        return false;
    const QByteArray name = QFile::encodeName(pathIn(file, folder));
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

}  // namespace

void setUnfinishedFolder(const QString& folder)
{
    setFolder() = folder;
}

QString unfinishedFileName(BoardSide board)
{
    return keptName("unfinished", board);
}

QString nextGradedFileName(BoardSide board)
{
    return keptName("graded-next", board);
}

bool unfinishedExists(BoardSide board, const QString& folder)
{
    return exists(unfinishedFileName(board), folder);
}

std::optional<QByteArray> readUnfinished(BoardSide board, const std::function<bool(QByteArrayView)>& readable,
                                         const QString& folder)
{
    return read(unfinishedFileName(board), readable, folder);
}

bool writeUnfinished(BoardSide board, const QByteArray& text, const QString& folder)
{
    return write(unfinishedFileName(board), text, folder);
}

bool removeUnfinished(BoardSide board, const QString& folder)
{
    return remove(unfinishedFileName(board), folder);
}

std::optional<QByteArray> readNextGraded(BoardSide board, const std::function<bool(QByteArrayView)>& readable,
                                         const QString& folder)
{
    return read(nextGradedFileName(board), readable, folder);
}

bool writeNextGraded(BoardSide board, const QByteArray& text, const QString& folder)
{
    return write(nextGradedFileName(board), text, folder);
}

bool removeNextGraded(BoardSide board, const QString& folder)
{
    return remove(nextGradedFileName(board), folder);
}

}  // namespace tessolo
