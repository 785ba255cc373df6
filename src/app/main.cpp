// Tessolo: the program a player starts. It plays in a game folder, which
// holds Images/, wav/ and the two saved files, and opens on the title screen.
// Started elsewhere it finds one (see core/game_folder.h).

#include "app/command_line.h"
#include "app/display_guard.h"
#include "app/screen_registry.h"
#include "core/game_folder.h"
#include "core/languages.h"
#include "screens/front/title_screen.h"
#include "storage/saved_files.h"
#include "ui/fonts.h"
#include "ui/picture_cache.h"
#include "ui/screen_window.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The windows' icon, in the small sizes only, since every window hands each of
// them to the window system. The build keeps them as plain pixels (red,
// green, blue, alpha), read where they lie: decoding PNGs would bring the PNG
// library in for four small pictures. They are kept in the window system's
// own form (alpha not multiplied in), which each window hands over as it is,
// instead of turning every picture back at every window made. This keeps the
// start within its budget in `make bench`: instructions to the title within
// 1.1x a bare window's.
QIcon gameIcon()
{
    QIcon icon;
    for (int side : {16, 32, 48, 64}) {
        const QResource resource(QStringLiteral(":/icons/window/%1.rgba").arg(side));
        const QByteArray pixels = resource.uncompressedData();
        if (pixels.size() != static_cast<qsizetype>(side) * side * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side, side * 4,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32), Qt::NoFormatConversion));
    }
    return icon;
}

// Speaks `language` (English, with no translation, when it is empty), with
// the translations of the game's data or those beside the program.
void speak(const QString& language, const tessolo::GameFolder& folder)
{
    if (language.isEmpty())
        return;
    const QStringList folders = tessolo::translationFolders(folder.dataFolder, QCoreApplication::applicationDirPath());
    if (!tessolo::installTranslations(language, folders))
        std::fprintf(stderr, "tessolo: no translation into '%s' found; playing in English\n", qPrintable(language));
}

// Plays in the chosen folder; says so, on one line, when the options and
// fastest times cannot be kept.
void enterGameFolder(const tessolo::GameFolder& folder)
{
    const QStringList savedFiles{QString::fromLatin1(tessolo::kLastGameFile),
                                 QString::fromLatin1(tessolo::kHighScoreFile)};
    if (!tessolo::enterGameFolder(folder, savedFiles, tessolo::seedKeptFile)) {
        const QString message =
            folder.saveFolder.isEmpty()
                ? QCoreApplication::translate("CommandLine",
                                              "no folder of your own to keep the options and fastest times in "
                                              "(HOME or XDG_DATA_HOME); this game keeps nothing")
                : QCoreApplication::translate("CommandLine",
                                              "cannot keep the options and fastest times in %1; this game keeps "
                                              "nothing")
                      .arg(QDir::toNativeSeparators(folder.saveFolder));
        std::fprintf(stderr, "tessolo: %s\n", qPrintable(message));
    }
    if (folder.namedPicturesMissing && !folder.dataFolder.isEmpty())
        std::fprintf(stderr, "tessolo: %s\n",
                     qPrintable(QCoreApplication::translate(
                                    "CommandLine", "%1 holds none of the game's pictures; playing with the installed ones")
                                    .arg(QDir::toNativeSeparators(folder.saveFolder))));
}

// Whether there are pictures to play with; says so on one line when there
// are none, for a game of empty boards cannot be played.
bool picturesFound(const tessolo::GameFolder& folder)
{
    if (!folder.dataFolder.isEmpty())
        return true;
    std::fprintf(stderr, "tessolo: %s\n",
                 qPrintable(QCoreApplication::translate(
                     "CommandLine", "no pictures or sounds found (a folder holding Images/ and wav/)")));
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The name is the windows' title and class and what a screen reader calls
    // the game; the desktop file name ties the windows to the menu entry.
    QCoreApplication::setApplicationName(QStringLiteral("Tessolo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSOLO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSOLO_APP_ID));

    const QStringList arguments = argumentsOf(argc, argv);
    tessolo::CommandLine line = tessolo::parseCommandLine(arguments);
    // The folder named is readied first, so that a folder that cannot be
    // played in is refused in the player's language too.
    tessolo::readyGameFolder(line);
    const QString language = tessolo::chooseLanguage(line.language);
    using Action = tessolo::CommandLine::Action;
    const bool noDisplay = line.action == Action::Play && !tessolo::displayExpected(line);
    QString tryHelp = QStringLiteral("Try 'tessolo --help'.");
    QString noDisplayLine;
    if ((noDisplay || (line.action != Action::Play && line.action != Action::Version)) && !language.isEmpty()) {
        // The help, the errors and the want of a desktop in the player's
        // language: the translations lie with the game's data, found as a
        // game would find them, and an application object of a moment reads
        // them.
        QCoreApplication reader(argc, argv);
        speak(language, tessolo::chooseGameFolder(tessolo::gameFolderPlaces(line.gameFolder)));
        if (line.action != Action::Play)
            tessolo::retranslateCommandLine(line, arguments);
        tryHelp = QCoreApplication::translate("CommandLine", "Try 'tessolo --help'.");
        if (noDisplay)
            noDisplayLine = tessolo::noDisplayMessage();
    }
    switch (line.action) {
    case tessolo::CommandLine::Action::Help:
    case tessolo::CommandLine::Action::Version:
        std::fputs(qPrintable(line.text), stdout);
        return 0;
    case tessolo::CommandLine::Action::Error:
        std::fprintf(stderr, "tessolo: %s\n%s\n", qPrintable(line.text), qPrintable(tryHelp));
        return tessolo::kBadCommandLineStatus;
    case tessolo::CommandLine::Action::FolderError:
        std::fprintf(stderr, "tessolo: %s\n", qPrintable(line.text));
        return tessolo::kBadCommandLineStatus;
    case tessolo::CommandLine::Action::Play:
        break;
    }
    if (noDisplay) {
        std::fprintf(stderr, "%s\n", qPrintable(noDisplayLine.isEmpty() ? tessolo::noDisplayMessage() : noDisplayLine));
        return tessolo::kNoDisplayStatus;
    }

#if defined(__GLIBC__)
    // Large blocks (a picture decoded whole before it is scaled, a screen's
    // own pictures) get memory of their own, which goes back to the system
    // when they are freed. Left to itself the C library raises that limit to
    // the largest block freed so far, and then keeps such blocks' memory.
    // This keeps the memory budget `make bench` checks: the peak memory of a
    // whole game within 1.15x the bare window's.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
    tessolo::DisplayGuard guard(language, [&line] {
        const tessolo::GameFolderPlaces places = tessolo::gameFolderPlaces(line.gameFolder);
        return tessolo::translationFolders(tessolo::chooseGameFolder(places).dataFolder, places.program);
    });
    QApplication app(argc, argv);
    guard.release();
    tessolo::setGameWindowIcon(gameIcon());
    // The game ends only through the title screen's "Exit"; while one screen
    // hands over to the next there may be a moment with no window on view.
    app.setQuitOnLastWindowClosed(false);
    const tessolo::GameFolder folder = tessolo::chooseGameFolder(tessolo::gameFolderPlaces(line.gameFolder));
    speak(language, folder);
    if (!line.gameFolder.isEmpty() && folder.kind == tessolo::GameFolder::Kind::Nowhere) {
        std::fprintf(stderr, "tessolo: %s\n", qPrintable(tessolo::installedFolderMessage(line.gameFolder)));
        return tessolo::kBadCommandLineStatus;
    }
    if (!picturesFound(folder))
        return tessolo::kNoPicturesStatus;
    enterGameFolder(folder);
    // Pictures far larger than their place are kept at the size they are
    // drawn at, where the player keeps what can be made again; a game that
    // keeps nothing (no folder of its own, or one it cannot write) keeps no
    // picture either.
    if (tessolo::savedFilesKept() && tessolo::usableSaveFolder(QDir::currentPath()))
        tessolo::setPictureCacheFolder(
            tessolo::cacheFolderFor(qEnvironmentVariable("HOME"), qEnvironmentVariable("XDG_CACHE_HOME")));
    tessolo::loadGameFonts();

    tessolo::ScreenRegistry screens;
    screens.title().show();
    return app.exec();
}
