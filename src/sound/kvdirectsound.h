// The game's sound player: plays short WAV files once, fire and forget, up to 16 at the same time,
// through OpenAL. Everything runs on the thread that owns the player (the window thread).
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <alc.h>
#include <array>

class TKVDirectSound : public QObject {
    Q_OBJECT

public:
    static constexpr int SlotCount = 16;

    explicit TKVDirectSound(QObject *owner = nullptr);
    ~TKVDirectSound() override;

    // Opens the default sound device and makes the 16 slots free. Raises SoundError
    // "Fehler in DirectSound: " and the reason when there is no usable device.
    void InitSound();

    // Plays the file once in the lowest free slot; when all 16 are playing the sound is dropped.
    // Raises SoundError when the file cannot be opened or is not a readable WAV file; a format
    // OpenAL cannot play is skipped without an error. With `wait` the call returns when the sound
    // has ended (or the application quits), handling window events meanwhile.
    void PlayWave(const QString &fileName, bool wait);

    // Slot numbers run from 1 to SlotCount. The latest slot is 0 before the first PlayWave.
    int latestSlot() const { return m_latestSlot; }
    bool isSlotFree(int slot) const { return m_slots.at(slot - 1).free; }
    // Set when the slot's sound has stopped; the slot is released at the next PlayWave.
    bool isSlotFinished(int slot) const { return m_slots.at(slot - 1).finished; }

signals:
    // The sound of this slot has stopped playing (noticed on the player's thread).
    void slotFinished(int slot);

private:
    struct Slot {
        unsigned source = 0;
        unsigned buffer = 0;   // 0 while the slot holds no sound
        bool free = true;
        bool finished = false;
    };

    void makeContextCurrent() const;
    void noticeFinishedSounds();
    void releaseFinishedSlots();
    int lowestFreeSlot() const;
    bool startSound(Slot &slot, const QString &fileName);
    void releaseBuffer(Slot &slot);
    void waitUntilFinished(int slot);
    void closeDevice();

    ALCdevice *m_device = nullptr;
    ALCcontext *m_context = nullptr;
    std::array<Slot, SlotCount> m_slots;
    int m_latestSlot = 0;
    QTimer m_finishPoll;
};
