#pragma once
// The game names its files Windows-style ("Images\dice\1-4x4.jpg",
// "images\4x4puzzle.jpg"). This turns such a name into a path below the game
// folder: backslashes become slashes and each component is matched against
// what is on disk without regard to case. Only the game's own constant names
// ever come here.

#include <QString>

namespace tessolo {

// The path of `gameName` below `folder` (the data folder when empty).
// When no file matches, the path as written (with slashes) is returned, so
// that opening it fails in the ordinary way.
QString resolveGameFile(const QString& gameName, const QString& folder = QString());

// The folder the pictures, the pointer and the sounds are read from: the
// working folder unless another is set (an installed game reads them from its
// installed data while it plays in the player's folder). Empty: the working folder.
void setGameDataFolder(const QString& folder);
QString gameDataFolder();

}  // namespace tessolo
