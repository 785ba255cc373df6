#pragma once
// What the player may ask of the program on its command line: --help,
// --version, --game-folder DIR and --language LANG. Qt's own options (-platform, -style, ...)
// are taken too and left for Qt. The answer is worked out before any window
// exists, so --help and --version need no display.

#include "core/game_folder.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QTranslator;

namespace tessolo {

struct CommandLine {
    // Error: the words make no sense (a usage hint follows); FolderError: the
    // folder named cannot be played in (one line says why).
    enum class Action { Play, Help, Version, Error, FolderError };
    Action action = Action::Play;
    QString gameFolder;          // --game-folder DIR, or empty
    QString language;            // --language LANG, or empty
    bool platformNamed = false;  // -platform given: Qt's choice of display
    QString text;                // what to print for Help, Version, Error and FolderError
    NamedFolderRefusal refusal;  // why the folder named cannot be played in, for FolderError
};

// `arguments` as main receives them, the program's name first. The texts are
// in the language of the translations installed, when the application exists.
CommandLine parseCommandLine(const QStringList& arguments);

// Readies the folder --game-folder names (see core/game_folder.h,
// readyNamedFolder): makes it when missing and the folder above can hold
// it; turns the line into a FolderError saying why otherwise. A folder in the
// installed data is refused before anything is made there.
void readyGameFolder(CommandLine& line);

// Words the line's text again in the language of the translations installed
// since it was read from `arguments`: the help, a usage error, or why its
// folder cannot be played in (which is not looked into a second time).
void retranslateCommandLine(CommandLine& line, const QStringList& arguments);

// The exit status of a bad command line, a folder that cannot be played in among them.
inline constexpr int kBadCommandLineStatus = 2;

// The exit status when no pictures are found anywhere: the boards would be empty.
inline constexpr int kNoPicturesStatus = 3;

// Why the folder named cannot be played in when it lies in the installed data.
QString installedFolderMessage(const QString& folder);

// Whether the game can expect somewhere to draw: an X or Wayland display, or
// a Qt platform named in the environment or on the command line (the tests'
// offscreen one among them).
bool displayExpected(const CommandLine& line, const QProcessEnvironment& environment);
// The same in this program's own environment.
bool displayExpected(const CommandLine& line);

// The one line the program prints, and its exit status, when there is none:
// in the language of `words` when given (a translation loaded while no
// application object can hold it), else in that of the translations
// installed. `detail` says what went wrong (unopenedDisplay).
inline constexpr int kNoDisplayStatus = 1;
QString noDisplayMessage(const QString& detail = QString(), const QTranslator* words = nullptr);
QString unopenedDisplay(const QString& display, const QTranslator* words = nullptr);

}  // namespace tessolo
