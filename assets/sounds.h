#pragma once
// The six sounds of the game (core/game_sounds.h), synthesised at build time.
// Each is 16-bit PCM mono at 44100 Hz and ends in 300 ms of digital silence.
// The game's sound plugin plays a file whole; the silence keeps the files
// whole for a player that drops the end of a sound (Qt's QSoundEffect cuts
// about the last 170 ms off every sound, and plays nothing at all of a sound
// of 150 ms or less).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace art {

// The file names, in the order the game folder lists them.
QStringList soundNames();

// The bytes of one WAV file named in soundNames(); empty for another name.
// The same bytes on every run: noise comes from a generator with a fixed seed.
QByteArray synthesiseSound(const QString& name);

// Writes the six files into `wavFolder`, creating it when needed. A file whose
// bytes are already right is left untouched. False when a file could not be
// written.
bool writeSounds(const QString& wavFolder);

}  // namespace art
