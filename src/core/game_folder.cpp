#include "core/game_folder.h"

#include "core/file_resolver.h"
#include "core/game_file_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef TESSOLO_DATA_FROM_BIN
#define TESSOLO_DATA_FROM_BIN "../share/games/tessolo"
#endif
#ifndef TESSOLO_INSTALLED_DATA
#define TESSOLO_INSTALLED_DATA ""
#endif

namespace tessolo {

namespace {

bool hasFolder(const QString& folder, const char* name)
{
    return QFileInfo(resolveGameFile(QString::fromLatin1(name), folder)).isDir();
}

bool savedFilesKeptNow = true;

// The first place holding the installed pictures and sounds, or none.
QString installedData(const GameFolderPlaces& places)
{
    for (const QString& folder : places.installed) {
        if (!folder.isEmpty() && isGameFolder(folder))
            return QDir::cleanPath(folder);
    }
    return {};
}

// Whether `folder` is, or lies inside, any installed data there is.
bool insideInstalledData(const QString& folder, const GameFolderPlaces& places)
{
    for (const QString& data : places.installed) {
        if (!data.isEmpty() && isGameFolder(data) && liesIn(folder, data))
            return true;
    }
    return false;
}

// The path with links resolved as far as it exists, the rest as written.
QString resolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return QDir::cleanPath(path);
        rest = existing.mid(slash) + rest;
        existing.truncate(slash);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest);
}

// The nearest folder above `path` that exists, or empty.
QString nearestExisting(const QString& path)
{
    QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    while (!QFileInfo::exists(folder) && !QFileInfo(folder).isSymLink()) {
        const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return {};
        folder = slash == 0 ? QStringLiteral("/") : folder.left(slash);
    }
    return folder;
}

bool ownerMay(const QFileInfo& info, QFile::Permissions needed)
{
    return (info.permissions() & needed) == needed;
}

// A folder the game may enter and read (its owner may too).
bool readableFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isExecutable()
           && ownerMay(info, QFile::ReadOwner | QFile::ExeOwner);
}

// A folder of the player's own that no one else may write: whatever stands
// in it was put there by the player.
bool ownedAlone(const struct stat& info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool ownedAlone(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && ownedAlone(info);
}

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Opens the folder `name` in the open folder `above`, making it (as mkdir
// does) when it is missing. Where `above` is not the player's alone, another
// user may have put a link or a folder of theirs at that name, even between
// the look and the making: a link there is not followed, and the folder must
// be the player's alone. -1 when it cannot be had.
int openOrMakeIn(int above, const QByteArray& name)
{
    const bool trusted = ownedAlone(above);
    const int flags = kFolderFlags | (trusted ? 0 : O_NOFOLLOW);
    int fd = ::openat(above, name.constData(), flags);
    if (fd < 0 && errno == ENOENT && (::mkdirat(above, name.constData(), 0777) == 0 || errno == EEXIST))
        fd = ::openat(above, name.constData(), flags);
    if (fd >= 0 && !trusted && !ownedAlone(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The save folder `folder`, open: the folder above it as named, and the
// folder itself opened from there (see openOrMakeIn). A missing one is made,
// with the folders above it that are missing too, when the nearest one that
// exists may be written; each is made and opened from the one above it, so
// that no link another user puts on the way is followed into a folder the
// game never chose. -1 when it cannot be had for keeping files.
int openSaveFolder(const QString& folder)
{
    const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString parent = slash <= 0 ? QStringLiteral("/") : path.left(slash);
    const QString existing = nearestExisting(path);
    if (slash < 0 || path == parent || existing.isEmpty() || (existing != path && !usableSaveFolder(existing)))
        return -1;
    const QString start = existing == path ? parent : existing;
    int fd = ::open(QFile::encodeName(start).constData(), kFolderFlags);
    const QStringList names = path.mid(start.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (fd < 0)
            return -1;
        const int inner = openOrMakeIn(fd, QFile::encodeName(name));
        ::close(fd);
        fd = inner;
    }
    if (fd >= 0 && !usableSaveFolder(QStringLiteral("/proc/self/fd/%1").arg(fd))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Makes the save folder of `folder` the working folder: a game folder as it
// is, else the save folder opened (and made when missing) as above and
// entered through that very descriptor.
bool enterSaveFolder(const GameFolder& folder)
{
    if (folder.kind == GameFolder::Kind::Nowhere || folder.saveFolder.isEmpty())
        return false;
    if (folder.saveFolder == folder.dataFolder)
        return QDir::setCurrent(folder.saveFolder);
    const int fd = openSaveFolder(folder.saveFolder);
    const bool entered = fd >= 0 && ::fchdir(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return entered;
}

bool copyIfAbsent(const QString& from, const QString& folder, const QString& name, SeedWriter seed)
{
    const QFileInfo target(QDir(folder).filePath(name));
    if (target.exists() || target.isSymLink())
        return true;  // the player's own file: never replaced
    // The default is read as the game reads a saved file.
    QFile source;
    if (!openGameFile(source, from, GameFileKind::Saved))
        return false;
    const QByteArray bytes = source.read(maxGameFileSize(GameFileKind::Saved));
    // Written afresh rather than copied, so a file of a read-only installation
    // arrives writable.
    return seed(folder, name, bytes);
}

}  // namespace

bool isGameFolder(const QString& folder)
{
    return !folder.isEmpty() && hasFolder(folder, "Images") && hasFolder(folder, "wav");
}

bool holdsGamePictures(const QString& folder)
{
    return isGameFolder(folder) && QFileInfo(resolveGameFile(QString::fromLatin1(kTitlePicture), folder)).isFile();
}

bool liesIn(const QString& folder, const QString& outer)
{
    if (folder.isEmpty() || outer.isEmpty() || !QFileInfo::exists(outer))
        return false;
    const QString inner = resolvedPath(folder);
    const QString around = resolvedPath(outer);
    return inner == around || inner.startsWith(around == QLatin1String("/") ? around : around + QLatin1Char('/'));
}

namespace {

QString namedFolder(const GameFolderPlaces& places)
{
    return QDir::cleanPath(QDir(places.working).absoluteFilePath(places.named));
}

}  // namespace

bool namedInInstalledData(const GameFolderPlaces& places)
{
    return !places.named.isEmpty() && insideInstalledData(namedFolder(places), places);
}

GameFolder chooseGameFolder(const GameFolderPlaces& places)
{
    using Kind = GameFolder::Kind;
    const QString data = installedData(places);
    if (!places.named.isEmpty()) {
        const QString named = namedFolder(places);
        if (insideInstalledData(named, places))
            return {Kind::Nowhere, QString(), data};
        if (holdsGamePictures(named))
            return {Kind::Named, named, named};
        return {Kind::Named, named, holdsGamePictures(places.program) ? QDir::cleanPath(places.program) : data,
                isGameFolder(named)};
    }
    // The installed data holds Images/ and wav/ as a game folder does, but it
    // is the installation's: started there, the game still plays in the
    // player's folder.
    if (holdsGamePictures(places.working) && !insideInstalledData(places.working, places))
        return {Kind::Working, QDir::cleanPath(places.working), QDir::cleanPath(places.working)};
    if (holdsGamePictures(places.program) && !insideInstalledData(places.program, places))
        return {Kind::Program, QDir::cleanPath(places.program), QDir::cleanPath(places.program)};
    if (places.player.isEmpty() || insideInstalledData(places.player, places))
        return {Kind::Nowhere, QString(), data};
    return {Kind::Player, QDir::cleanPath(places.player), data};
}

bool usableSaveFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return readableFolder(folder) && info.isWritable() && ownerMay(info, QFile::WriteOwner);
}

NamedFolderRefusal readyNamedFolder(const QString& folder)
{
    using Reason = NamedFolderRefusal::Reason;
    const QFileInfo info(folder);
    if (info.exists()) {
        if (!info.isDir())
            return {Reason::NotAFolder, {}, 0};
        if (!readableFolder(folder))
            return {Reason::Unreadable, {}, 0};
        return {};
    }
    if (info.isSymLink())
        return {Reason::LinkToNothing, {}, 0};
    const QString above = QFileInfo(QDir::cleanPath(QDir::current().absoluteFilePath(folder))).absolutePath();
    if (!QFileInfo(above).isDir())
        return {Reason::AboveNotAFolder, above, 0};
    if (!usableSaveFolder(above))
        return {Reason::AboveNotWritable, above, 0};
    if (!QDir(above).mkdir(info.fileName())) {
        const int error = errno;
        return {Reason::NotMade, above, error};
    }
    return {};
}

bool enterGameFolder(const GameFolder& folder, const QStringList& savedFiles, SeedWriter seed)
{
    if (enterSaveFolder(folder)) {
        setSavedFilesKept(true);
        // The player's folder gets each default it lacks; a game folder is as it is.
        if (folder.saveFolder != folder.dataFolder && !folder.dataFolder.isEmpty())
            for (const QString& name : savedFiles)
                copyIfAbsent(resolveGameFile(name, folder.dataFolder), QString(), name, seed);
        // In a game folder the pictures are read from the working folder, as always.
        setGameDataFolder(folder.dataFolder == folder.saveFolder ? QString() : folder.dataFolder);
        return true;
    }
    // Nowhere to keep anything: the options and times start from the
    // installed defaults, and no save writes a file.
    setSavedFilesKept(false);
    if (!folder.dataFolder.isEmpty() && QDir::setCurrent(folder.dataFolder))
        setGameDataFolder(QString());
    else
        setGameDataFolder(folder.dataFolder);
    return false;
}

bool savedFilesKept()
{
    return savedFilesKeptNow;
}

void setSavedFilesKept(bool kept)
{
    savedFilesKeptNow = kept;
}

namespace {

// The game's own folder in an XDG base folder: "tessolo" in `xdgHome` when
// that is an absolute path (a relative one is ignored, as the XDG rules say),
// else in `home`'s `inHome` when HOME is an absolute path.
QString ownXdgFolder(const QString& home, const QString& xdgHome, const char* inHome)
{
    const QString own = QStringLiteral("/tessolo");
    if (!xdgHome.isEmpty() && QDir::isAbsolutePath(xdgHome))
        return QDir::cleanPath(xdgHome + own);
    if (!home.isEmpty() && QDir::isAbsolutePath(home))
        return QDir::cleanPath(home + QLatin1Char('/') + QLatin1String(inHome) + own);
    return {};
}

}  // namespace

QString playerFolderFor(const QString& home, const QString& xdgDataHome)
{
    return ownXdgFolder(home, xdgDataHome, ".local/share");
}

QString cacheFolderFor(const QString& home, const QString& xdgCacheHome)
{
    return ownXdgFolder(home, xdgCacheHome, ".cache");
}

namespace {

// The folder the running program lies in, links resolved. Before the
// application object exists it is read where the application object reads
// it on Linux, so a folder named on the command line can be weighed before
// anything is made.
QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
}

}  // namespace

GameFolderPlaces gameFolderPlaces(const QString& named)
{
    GameFolderPlaces places;
    places.working = QDir::currentPath();
    places.program = programFolder();
    places.named = named;
    places.player = playerFolderFor(qEnvironmentVariable("HOME"), qEnvironmentVariable("XDG_DATA_HOME"));
    // Beside the program first, so an installation anywhere (a prefix of its
    // own, an unpacked package) reads its own data.
    places.installed.append(QDir::cleanPath(places.program + QStringLiteral("/" TESSOLO_DATA_FROM_BIN)));
    const QString configured = QStringLiteral(TESSOLO_INSTALLED_DATA);
    if (!configured.isEmpty() && !places.installed.contains(QDir::cleanPath(configured)))
        places.installed.append(QDir::cleanPath(configured));
    // Then the XDG data folders' "games/tessolo" (absolute ones only).
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& folder : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString data = QDir::cleanPath(folder + QStringLiteral("/games/tessolo"));
        if (QDir::isAbsolutePath(folder) && !places.installed.contains(data))
            places.installed.append(data);
    }
    return places;
}

}  // namespace tessolo
