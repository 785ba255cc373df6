#pragma once
// The saved files a new player finds in a freshly built game folder: options
// with sound and clock on, and empty fastest-times tables, so the game counts
// as installed from the first run.

#include <QByteArray>
#include <QString>

namespace art {

QByteArray defaultLastGame();   // "1", "1", "1", "0", each line ended by CR LF
QByteArray defaultHighScore();  // five times nine "0" lines and nine empty lines

// Writes each file into `gameDir` only when it is absent, so a player's own
// options and times survive every rebuild.
bool writeDefaultSavedFiles(const QString& gameDir);

}  // namespace art
