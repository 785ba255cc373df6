#include "core/game_folder.h"

#include "core/file_resolver.h"
#include "core/game_file_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#ifndef TESSOLO_DATA_FROM_BIN
#define TESSOLO_DATA_FROM_BIN "../share/tessolo"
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

// The first place holding the installed pictures and sounds, or none.
QString installedData(const GameFolderPlaces& places)
{
    for (const QString& folder : places.installed) {
        if (!folder.isEmpty() && isGameFolder(folder))
            return QDir::cleanPath(folder);
    }
    return {};
}

bool copyIfAbsent(const QString& from, const QString& to)
{
    const QFileInfo target(to);
    if (target.exists() || target.isSymLink())
        return true;  // the player's own file: never replaced
    // The default is read as the game reads a saved file.
    QFile source;
    if (!openGameFile(source, from, GameFileKind::Saved))
        return false;
    const QByteArray bytes = source.read(maxGameFileSize(GameFileKind::Saved));
    // Written afresh rather than copied, so a file of a read-only installation
    // arrives writable.
    QSaveFile copy(to);
    return copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size() && copy.commit();
}

}  // namespace

bool isGameFolder(const QString& folder)
{
    return !folder.isEmpty() && hasFolder(folder, "Images") && hasFolder(folder, "wav");
}

GameFolder chooseGameFolder(const GameFolderPlaces& places)
{
    using Kind = GameFolder::Kind;
    if (!places.named.isEmpty()) {
        const QString named = QDir::cleanPath(QDir(places.working).absoluteFilePath(places.named));
        if (isGameFolder(named))
            return {Kind::Named, named, named};
        const QString data = isGameFolder(places.program) ? QDir::cleanPath(places.program) : installedData(places);
        return {Kind::Named, named, data};
    }
    if (isGameFolder(places.working))
        return {Kind::Working, QDir::cleanPath(places.working), QDir::cleanPath(places.working)};
    if (isGameFolder(places.program))
        return {Kind::Program, QDir::cleanPath(places.program), QDir::cleanPath(places.program)};
    return {Kind::Player, QDir::cleanPath(places.player), installedData(places)};
}

bool prepareGameFolder(const GameFolder& folder, const QStringList& savedFiles)
{
    if (folder.saveFolder == folder.dataFolder)
        return true;  // a game folder: as it is
    if (!QDir().mkpath(folder.saveFolder))
        return false;
    if (folder.dataFolder.isEmpty())
        return true;
    for (const QString& name : savedFiles)
        copyIfAbsent(resolveGameFile(name, folder.dataFolder), QDir(folder.saveFolder).filePath(name));
    return true;
}

bool enterGameFolder(const GameFolder& folder, const QStringList& savedFiles)
{
    const bool entered = prepareGameFolder(folder, savedFiles) && QDir::setCurrent(folder.saveFolder);
    // In a game folder the pictures are read from the working folder, as always.
    setGameDataFolder(folder.dataFolder == folder.saveFolder ? QString() : folder.dataFolder);
    return entered;
}

GameFolderPlaces gameFolderPlaces(const QString& named)
{
    GameFolderPlaces places;
    places.working = QDir::currentPath();
    places.program = QCoreApplication::applicationDirPath();
    places.named = named;
    // The XDG data folders' "tessolo": the player's own first
    // (~/.local/share/tessolo), then the system's (/usr/share/tessolo, ...).
    const QString own = QStringLiteral("/tessolo");
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!dataHome.isEmpty())
        places.player = dataHome + own;
    // Beside the program first, so an installation anywhere (a prefix of its
    // own, an unpacked package) reads its own data.
    places.installed.append(QDir::cleanPath(places.program + QStringLiteral("/" TESSOLO_DATA_FROM_BIN)));
    const QString configured = QStringLiteral(TESSOLO_INSTALLED_DATA);
    if (!configured.isEmpty())
        places.installed.append(configured);
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString data = QDir::cleanPath(folder + own);
        if (data != QDir::cleanPath(places.player) && !places.installed.contains(data))
            places.installed.append(data);
    }
    return places;
}

}  // namespace tessolo
