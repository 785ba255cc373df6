#pragma once
// What the game asks of its sound plugin. Qt Multimedia and the libraries it
// draws in are large and slow to relocate, and most games are played without
// sound, so the player of Qt's sound effects lives in a plugin of the game's
// own (tessolo-sound) that the game loads on its first sound.
//
// The game resolves the file and checks it is a whole sound before it asks;
// the plugin keeps one effect per file, so that a click costs no file read.

#include <QObject>
#include <QString>
#include <QtPlugin>

namespace tessolo {

class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    // The object the application owns, gone when the application is.
    virtual QObject* object() = 0;
    // Whether the file at `path` is loaded already and needs no checking.
    virtual bool isLoaded(const QString& path) const = 0;
    // Plays the file at `path` at once, or as soon as it is loaded, and stops
    // the sound still playing. Never waits for the sound.
    virtual void play(const QString& path) = 0;
    // Stops the sound playing, and one still waiting to load.
    virtual void stop() = 0;
};

class SoundEffectsPlugin {
public:
    virtual ~SoundEffectsPlugin() = default;
    // A player owned by `owner`; `failed` is called when a sound it was asked
    // for turns out not to play, so that the game gives the default sound.
    virtual SoundEffects* create(QObject* owner, void (*failed)()) = 0;
};

}  // namespace tessolo

#define TESSOLO_SOUND_EFFECTS_IID "tessolo.SoundEffectsPlugin/1"
Q_DECLARE_INTERFACE(tessolo::SoundEffectsPlugin, TESSOLO_SOUND_EFFECTS_IID)
