#pragma once
// Every sound of the game, in one direction: a screen asks for a sound by
// name, playSound looks at Play Sound, finds the file in the game folder and
// checks it, and hands it to the sound plugin (ui/sound_effects.h), which is
// loaded only when Play Sound is on. Play is asynchronous, a new sound stops
// the one still playing, and a missing or unreadable file plays the system's
// default sound instead of failing.

#include "core/game_sounds.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace tessolo {

struct GameState;

// Plays `sound` when the player has Play Sound on, and nothing otherwise.
void playSound(const GameState& game, GameSound sound);

// Plays a file named as the game names it ("wav\click.wav").
void playwav(const QString& gameName);

// With Play Sound on, gets the sound path ready in the background a moment
// after `window` is first on view: the plugin loaded, the sound server
// reached and the first sound read, so that the first sound starts as
// quickly as the next. Each other sound is read when it first plays. The moment is shorter than a player takes to read the title
// and click, and lets the title show before the sound libraries are mapped.
// With Play Sound off nothing of it loads.
void prepareSoundsOnView(QWidget* window, const GameState& game);
// The same at once (the player has just ticked Play Sound).
void prepareSounds(const GameState& game);

// What a test puts in front of the player to hear which sounds were asked for.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void play(const QString& gameName) = 0;
};

// Tests put a recording sink in front of the player; nullptr brings back the
// real player.
void setSoundSink(SoundSink* sink);

class RecordingSoundSink final : public SoundSink {
public:
    void play(const QString& gameName) override { played.append(gameName); }
    QStringList played;
};

}  // namespace tessolo
