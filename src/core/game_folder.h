#pragma once
// Where the game plays, wherever it is started.
//
// A game folder holds Images/ and wav/. Inside one the game plays there as it
// always has: its pictures, pointer and sounds come from that folder and it
// keeps its two saved files there (the portable game, and `make run`).
// Started from another folder, the program's own folder takes its place when
// it is a game folder, as a desktop shortcut that starts a program in its
// folder would. An installed program (neither is one) plays in the player's
// own folder under the XDG data location, seeded once with the default saved
// files from the installed data, and reads its pictures, pointer and sounds
// from the installed data. A folder named on the command line takes the
// player's folder's place, and is a whole game folder when it holds the data.
//
// No window is needed here: the choice is plain folders in, folders out.

#include <QString>
#include <QStringList>

namespace tessolo {

// The places the game may play in, as this process finds them.
struct GameFolderPlaces {
    QString working;        // the folder the game was started in
    QString program;        // the folder the program lies in
    QString named;          // --game-folder DIR, or empty
    QString player;         // the player's own folder (it may not exist yet)
    QStringList installed;  // where installed data may lie, the likeliest first
};

struct GameFolder {
    enum class Kind {
        Working,  // the working folder is a game folder
        Program,  // the program's own folder is one
        Named,    // the folder named on the command line
        Player,   // the player's own folder, with the installed data
    };
    Kind kind = Kind::Working;
    // Where lastgame.inf, highscore.inf and tessolo.ini are kept: the game's
    // working folder while it plays.
    QString saveFolder;
    // Where Images/ and wav/ are read from: the save folder itself in a game
    // folder, the installed data otherwise; empty when no data was found.
    QString dataFolder;
};

// Whether `folder` holds Images/ and wav/ (spelt in any case).
bool isGameFolder(const QString& folder);

GameFolder chooseGameFolder(const GameFolderPlaces& places);

// Makes the save folder when it is missing and copies into it, from the data
// folder, each of `savedFiles` it lacks; a file already there is never
// touched. Does nothing in a game folder. False when the folder cannot be made.
bool prepareGameFolder(const GameFolder& folder, const QStringList& savedFiles);

// Plays in `folder`: prepares it, makes its save folder the working folder
// (so the saved files are read and written there) and points the pictures,
// pointer and sounds at its data. False when the save folder cannot be made
// or entered; the working folder is then left as it was.
bool enterGameFolder(const GameFolder& folder, const QStringList& savedFiles);

// The places of this process: the working folder, the program's folder, the
// player's folder ("tessolo" in the XDG data home, ~/.local/share/tessolo)
// and the installed data (share/tessolo beside the program's bin folder
// first, then "tessolo" in the XDG data folders). Needs the application
// object for the program's folder.
GameFolderPlaces gameFolderPlaces(const QString& named);

}  // namespace tessolo
