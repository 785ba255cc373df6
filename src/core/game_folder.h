#pragma once
// Where the game plays, wherever it is started.
//
// A game folder holds Images/ and wav/ with the game's own pictures in them
// (folders of those names alone are not one). Inside one the game plays there as it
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
// The installed data is the installation's, never a player's: a folder that
// is (or lies inside) it is never played in, so that installing again or
// uninstalling cannot touch a file the game wrote. Where the player has no
// usable folder (no home, a file or a closed folder in its place, a home that
// cannot be written), the game plays from the installed data and keeps
// nothing, as in a read-only game folder; it never falls back to writing into
// the folder it was started from.
//
// No window is needed here: the choice is plain folders in, folders out.

#include <QByteArray>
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
        Nowhere,  // no folder to keep the saved files in: they are not kept
    };
    Kind kind = Kind::Working;
    // Where lastgame.inf, highscore.inf and tessolo.ini are kept: the game's
    // working folder while it plays. Empty for Nowhere.
    QString saveFolder;
    // Where Images/ and wav/ are read from: the save folder itself in a game
    // folder, the installed data otherwise; empty when no data was found.
    QString dataFolder;
    // A folder named on the command line holds Images/ and wav/ but not the
    // game's pictures: the game says so and reads the installed ones.
    bool namedPicturesMissing = false;
};

// Whether `folder` holds Images/ and wav/ (spelt in any case).
bool isGameFolder(const QString& folder);

// The picture the title shows first: a folder that holds it holds the game's
// own pictures, not merely folders of those names.
inline constexpr char kTitlePicture[] = "Images\\tessolo.jpg";

// Whether `folder` is a game folder by its contents: Images/ and wav/, and
// the title's picture in Images/. A player's own folder of pictures (a French
// desktop's "~/Images") beside a "wav" folder is not one.
bool holdsGamePictures(const QString& folder);

// Whether `folder` is `outer` or lies inside it, links followed; `folder`
// need not exist yet.
bool liesIn(const QString& folder, const QString& outer);

GameFolder chooseGameFolder(const GameFolderPlaces& places);

// Whether the folder named on the command line (places.named, taken from
// the working folder) is, or lies inside, installed data there is: it is
// never played in, nor made.
bool namedInInstalledData(const GameFolderPlaces& places);

// Whether the game may keep files in `folder`: a folder (or a link to one)
// that its owner may read, write and enter, and this process too. The
// owner's bits count even for root, so a folder closed with mode 000 stays
// closed.
bool usableSaveFolder(const QString& folder);

// Why a folder named on the command line cannot be played in: the reason
// and what it concerns, with no words, so that the words can come in the
// player's language once a translation is loaded.
struct NamedFolderRefusal {
    enum class Reason {
        None,              // ready
        NotAFolder,        // it exists and is no folder
        Unreadable,        // a folder the game cannot enter and read
        LinkToNothing,     // a link whose target is missing
        AboveNotAFolder,   // missing, and the folder above it is missing or no folder
        AboveNotWritable,  // missing, and the folder above it may not be written
        NotMade,           // making it failed: `error` says why
        InstalledData,     // it is, or lies inside, the installed data
    };
    Reason reason = Reason::None;
    QString above;  // the folder above, when it is one the reason concerns
    int error = 0;  // the C library's error number, for NotMade
};

// Readies a folder named on the command line: one that exists must be a
// folder the game can enter and read (a read-only one plays and keeps
// nothing); a missing one is made when the folder above it exists and may be
// written. Reason::None when ready, else why not.
NamedFolderRefusal readyNamedFolder(const QString& folder);

// How a default saved file is written into the player's folder: as the file
// `name` in `folder`, only where nothing stands at that name. The writer of
// every kept file (storage/kept_file.h, seedKeptFile) is the one to pass.
using SeedWriter = bool (*)(const QString& folder, const QString& name, const QByteArray& bytes);

// Plays in `folder`: makes its save folder the working folder (so the saved
// files are read and written there) and points the pictures, pointer and
// sounds at its data. A save folder that is no game folder (the player's
// own) is made when missing and opened folder by folder from the one above
// it, then entered through its descriptor; where the folder above may be
// written by another user, a link at its name is not followed and the folder
// must be the player's alone. It gets from the data folder each of
// `savedFiles` it lacks, through `seed`; a file already there is never
// touched. Where the save folder cannot be had, or for
// Nowhere, it plays from the data folder with the saved files not kept (see
// savedFilesKept) and returns false; the folder it was started from is never
// written.
bool enterGameFolder(const GameFolder& folder, const QStringList& savedFiles, SeedWriter seed);

// Whether a save into the game folder keeps the files: false once the game
// plays with no folder of its own (Nowhere). The storage asks before it
// writes.
bool savedFilesKept();
void setSavedFilesKept(bool kept);

// The player's own folder from the environment: "tessolo" in XDG_DATA_HOME
// when that is an absolute path (a relative one is ignored, as the XDG rules
// say), else in HOME's .local/share when HOME is an absolute path; empty when
// neither is.
QString playerFolderFor(const QString& home, const QString& xdgDataHome);

// Where the game keeps what it can make again (pictures decoded to the size
// they are drawn at): "tessolo" in XDG_CACHE_HOME when that is an absolute
// path, else in HOME's .cache when HOME is one; empty when neither is.
QString cacheFolderFor(const QString& home, const QString& xdgCacheHome);

// The places of this process: the working folder, the program's folder, the
// player's folder (above) and the installed data (share/games/tessolo beside
// the program's games folder first, then where it was configured to go, then
// "games/tessolo" in the XDG data folders). Before the application object
// exists the program's folder is the one the running program lies in, as the
// application object would find it.
GameFolderPlaces gameFolderPlaces(const QString& named);

}  // namespace tessolo
