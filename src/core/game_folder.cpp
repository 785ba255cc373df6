#include "core/game_folder.h"

#include "core/file_resolver.h"
#include "core/game_file_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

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

// Makes `folder`, and the folders above it that are missing, when the
// nearest one that exists may be written.
bool makeSaveFolder(const QString& folder)
{
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink())
        return usableSaveFolder(folder);
    const QString above = nearestExisting(folder);
    return !above.isEmpty() && usableSaveFolder(above) && QDir().mkpath(folder) && usableSaveFolder(folder);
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

bool prepareGameFolder(const GameFolder& folder, const QStringList& savedFiles, SeedWriter seed)
{
    if (folder.kind == GameFolder::Kind::Nowhere || folder.saveFolder.isEmpty())
        return false;
    if (folder.saveFolder == folder.dataFolder)
        return true;  // a game folder: as it is
    if (!makeSaveFolder(folder.saveFolder))
        return false;
    if (folder.dataFolder.isEmpty())
        return true;
    for (const QString& name : savedFiles)
        copyIfAbsent(resolveGameFile(name, folder.dataFolder), folder.saveFolder, name, seed);
    return true;
}

bool enterGameFolder(const GameFolder& folder, const QStringList& savedFiles, SeedWriter seed)
{
    if (prepareGameFolder(folder, savedFiles, seed) && QDir::setCurrent(folder.saveFolder)) {
        setSavedFilesKept(true);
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
