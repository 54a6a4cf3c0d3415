// The game's sound events: the table of events and their files, the on/off switch with its
// setting "sound", and the player that the main window owns through this object.
#pragma once

#include "SoundEvent.h"
#include "kvdirectsound.h"

#include <QString>
#include <memory>

class GameSounds {
public:
    static constexpr int EventCount = static_cast<int>(SoundEvent::LastColumn);

    // `programFolder` holds the folder "sounds"; by default the game's files folder (beside the
    // program, or the installed share folder).
    explicit GameSounds(const QString &programFolder = QString());
    ~GameSounds();
    GameSounds(const GameSounds &) = delete;
    GameSounds &operator=(const GameSounds &) = delete;

    // Creating the main window: reads the setting "sound"; unless it is "0" the switch is on and
    // the player is created and initialised. A failure shows TextId::SoundSystemError and sets SoundFailed.
    void startUp();

    // The check mark of the menu action aSounds.
    bool isSwitchedOn() const { return m_switchedOn; }
    // aSoundsExecute: the action's new check mark. Writes "sound" as "1" or "0"; switching on
    // creates the player when there is none yet.
    void setSwitchedOn(bool on);

    // Plays the file of event 1..11 without waiting, when switched on and the player is working.
    // Other numbers play nothing. A file that cannot be played shows its reason as an error.
    void PlaySoundEvent(int event);

    bool SoundPlayerReady() const { return m_player != nullptr; }
    bool SoundFailed() const { return m_failed; }
    TKVDirectSound *player() const { return m_player.get(); }

    // The file of an event relative to the program's folder, e.g. "sounds/hihatcl.wav";
    // empty for a number outside 1..11.
    static QString soundEventFile(int event);

private:
    void createPlayer();

    QString m_programFolder;
    std::unique_ptr<TKVDirectSound> m_player;
    bool m_switchedOn = true;
    bool m_failed = false;
};
