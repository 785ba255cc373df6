#pragma once
// What the game asks of its sound plugin (tessolo-sound). The plugin plays
// through PulseAudio's simple interface, whose libraries the game maps only
// when Play Sound is on: loaded in the background once the title is on view,
// or on the first sound, never with Play Sound off.
//
// The game resolves each file and checks it is a whole sound before it asks;
// the plugin reads a file the first time it plays it and keeps its decoded
// samples, so that it costs no file read again. A sound of the game's is
// read in far less than a step of its playing, so the first playing starts
// as quickly as the next.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtPlugin>

namespace tessolo {

class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    // The object the application owns, gone when the application is.
    virtual QObject* object() = 0;
    // Reaches the sound server and reads these files, in the background, so
    // that none of that waits for the first sound. The first file names the
    // format the server's stream opens with.
    virtual void prepare(const QStringList& paths) = 0;
    // Whether the file at `path` is read already and needs no checking.
    virtual bool isLoaded(const QString& path) const = 0;
    // Plays the file at `path` at once, or as soon as it is read, and stops
    // the sound still playing. Never waits for the sound.
    virtual void play(const QString& path) = 0;
    // Stops the sound playing, and one still waiting to be read.
    virtual void stop() = 0;
};

class SoundEffectsPlugin {
public:
    virtual ~SoundEffectsPlugin() = default;
    // A player owned by `owner`; `failed` is called, on the thread of
    // `owner`, when a sound it was asked for turns out not to play, so that
    // the game gives the default sound.
    virtual SoundEffects* create(QObject* owner, void (*failed)()) = 0;
};

}  // namespace tessolo

#define TESSOLO_SOUND_EFFECTS_IID "tessolo.SoundEffectsPlugin/2"
Q_DECLARE_INTERFACE(tessolo::SoundEffectsPlugin, TESSOLO_SOUND_EFFECTS_IID)
