#pragma once
// Pictures far larger than their place, kept at the size they are drawn at.
//
// Decoding a picture costs a pass over its whole file however small it is
// drawn: a 4000-pixel JPEG, as a player's own photographs may be, takes some
// 16 ms even when it is decoded straight to a piece's size, and a board opens
// a dozen. Once decoded, such a picture is kept in the game's cache folder
// (XDG_CACHE_HOME), and a later visit, in this run or the next, reads the
// small picture instead.
//
// An entry is named by the file it was made from and the size it is drawn
// at, and holds that file's stamp (its length, modification and change times,
// inode and device): it stands for the file only while the file is unchanged,
// and a changed file's new picture takes its place. The cache holds one entry
// for each picture and size drawn, however often the file changes. It is
// written as a new file renamed over the entry's name and read only as a
// plain file; an entry that is not exactly what the game wrote (cut short,
// altered: every chunk's checksum is checked before the picture reader sees
// it) counts as none and is dropped without a word. Only folders and entries
// of the player's own count: each folder on the way ("tessolo", then
// "pictures") is opened from the one above it, never through a link, and is
// made only inside a folder already checked to be the player's own, so a
// cache folder another user owns, or may write in, or a link in its place,
// keeps nothing, makes nothing and shows nothing of what it holds.
//
// The game's own art is drawn from its files as it always was: nothing is
// kept for it, so a game that shows only its own pictures writes nothing
// here. Where the game keeps nothing (no folder of the player's own), it keeps
// no picture either.

#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

namespace tessolo {

// Keeps pictures in `folder` (made when the first one is kept); an empty
// folder keeps none, as in a process that never named one.
void setPictureCacheFolder(const QString& folder);

// One picture file, opened, at one size in device pixels.
class CachedPicture {
public:
    // `file` is open and unchanged since it was checked; `path` is where it
    // lies. Keeps nothing when no cache folder is set or the file cannot be
    // stamped.
    CachedPicture(const QFile& file, const QString& path, QSize device);

    // The picture kept for this file at this size, or a null image.
    QImage read() const;
    // Keeps `image` (of this size) for this file; false when it could not be
    // written (a later visit decodes the file again).
    bool keep(const QImage& image) const;

private:
    QString entry_;  // the entry's path, empty when nothing is kept
    QString stamp_;  // what the entry must say of its file
    QSize device_;
};

}  // namespace tessolo
