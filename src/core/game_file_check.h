#pragma once
// Every file the game reads comes through one check before it is opened: it
// must be a plain file (a pipe or a device in its place would never answer,
// and the game would wait for ever), within the size limit of its kind, and a
// saved file is never read through a symbolic link. A file that fails the
// check is treated as missing: an empty picture, the arrow pointer, the
// system's default sound, the default web address, a failed reading.
//
// The limits lie far above what the game ships and below what hurts. Pictures
// and the pointer are also held to a size in pixels, and a sound to a length,
// read from the file's header before anything is decoded.

#include <QByteArrayView>
#include <QFile>
#include <QIODevice>
#include <QString>

namespace tessolo {

enum class GameFileKind {
    Saved,     // "lastgame.inf", "highscore.inf"
    Settings,  // "tessolo.ini"
    Picture,   // the JPEG pictures under "Images\"
    Cursor,    // "Images\H_POINT.cur"
    Sound,     // the WAV files under "wav\"
    Kept,      // a picture the game keeps in its cache (PNG)
};

// The largest file of each kind the game opens, in bytes. The game writes
// its saved files far below their limit; "tessolo.ini" holds one address.
constexpr qint64 maxGameFileSize(GameFileKind kind)
{
    switch (kind) {
    case GameFileKind::Saved:
    case GameFileKind::Settings:
        return 64 * 1024;
    case GameFileKind::Picture:
    case GameFileKind::Kept:
        return 32 * 1024 * 1024;
    case GameFileKind::Cursor:
        return 1024 * 1024;
    case GameFileKind::Sound:
        return 16 * 1024 * 1024;
    }
    return 0;
}

inline constexpr int kMaxPictureSide = 4096;           // pixels, either way
inline constexpr int kMaxCursorSide = 256;             // pixels, either way
inline constexpr qint64 kMaxSoundMilliseconds = 10000;

// Opens `path` read-only into `file` when it passes the check for `kind`:
// a regular file, no larger than its kind's limit; a saved or kept file only
// when the name itself is that file, not a symbolic link to one. Nothing in the place
// of the file is opened in a way that can wait. On failure `file` stays
// closed and false is returned.
bool openGameFile(QFile& file, const QString& path, GameFileKind kind);

// Whether a Windows cursor file's images are all within kMaxCursorSide, as
// its directory and each image's own header say. A file that is not a cursor
// file, or whose header is cut short, is not.
bool cursorWithinLimit(QByteArrayView bytes);

// True when `file` (opened, at its start) is a RIFF/WAVE file with a plain
// sample format, holding all the sound its header promises, and no longer
// than kMaxSoundMilliseconds. Qt's loader never finishes on a file cut short
// (or holding no more than "RIFF"), and the program then hangs when it ends,
// so such a file must never reach it.
bool isWholeWav(QIODevice& file);

}  // namespace tessolo
