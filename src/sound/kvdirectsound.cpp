// The sound player on OpenAL: one source per slot, a fresh buffer for every play, and the end of
// each sound noticed by polling the source states on the player's own thread.
#include "kvdirectsound.h"

#include "PlayableSamples.h"
#include "SoundError.h"
#include "Wave.h"

#include <QEventLoop>
#include <QPointer>
#include <QVarLengthArray>
#include <al.h>
#include <alc.h>
#include <limits>

namespace {

// Often enough that a freed slot is available for the next sound event, rarely enough to cost nothing.
constexpr int FinishPollMilliseconds = 15;

[[noreturn]] void failDevice(const QString &reason)
{
    throw SoundError(QStringLiteral("Fehler in DirectSound: ") + reason);
}

QString deviceErrorText(ALCdevice *device)
{
    const ALCchar *text = alcGetString(device, alcGetError(device));
    return QString::fromUtf8(text ? text : "unknown error");
}

} // namespace

TKVDirectSound::TKVDirectSound(QObject *owner)
    : QObject(owner)
{
    m_finishPoll.setInterval(FinishPollMilliseconds);
    connect(&m_finishPoll, &QTimer::timeout, this, &TKVDirectSound::noticeFinishedSounds);
}

TKVDirectSound::~TKVDirectSound()
{
    closeDevice();
}

void TKVDirectSound::InitSound()
{
    closeDevice();
    m_latestSlot = 0;
    m_device = alcOpenDevice(nullptr);
    if (!m_device)
        failDevice(QStringLiteral("the default sound device could not be opened (%1)")
                       .arg(deviceErrorText(nullptr)));
    m_context = alcCreateContext(m_device, nullptr);
    if (!m_context) {
        const QString reason = deviceErrorText(m_device);
        closeDevice();
        failDevice(QStringLiteral("the sound device could not be set up (%1)").arg(reason));
    }
    makeContextCurrent();
    alGetError();
    for (Slot &slot : m_slots) {
        alGenSources(1, &slot.source);
        // Every sound plays at full volume, in the centre, once.
        alSourcei(slot.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(slot.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(slot.source, AL_GAIN, 1.0f);
        alSourcei(slot.source, AL_LOOPING, AL_FALSE);
    }
    if (alGetError() != AL_NO_ERROR) {
        closeDevice();
        failDevice(QStringLiteral("the sound device offers fewer than %1 voices").arg(SlotCount));
    }
}

void TKVDirectSound::PlayWave(const QString &fileName, bool wait)
{
    if (!m_context)
        failDevice(QStringLiteral("the sound device has not been opened"));
    makeContextCurrent();
    releaseFinishedSlots();
    const int number = lowestFreeSlot();
    if (number == 0)
        return;   // all slots are playing: the sound is dropped
    m_latestSlot = number;
    Slot &slot = m_slots[number - 1];
    slot.free = false;
    bool started = false;
    try {
        started = startSound(slot, fileName);
    } catch (...) {
        slot.free = true;
        throw;
    }
    if (!started) {
        slot.free = true;
        return;
    }
    if (!m_finishPoll.isActive())
        m_finishPoll.start();
    if (wait)
        waitUntilFinished(number);
}

void TKVDirectSound::makeContextCurrent() const
{
    if (alcGetCurrentContext() != m_context)
        alcMakeContextCurrent(m_context);
}

void TKVDirectSound::noticeFinishedSounds()
{
    if (!m_context)
        return;
    makeContextCurrent();
    QVarLengthArray<int, SlotCount> finished;
    bool anyPlaying = false;
    for (int i = 0; i < SlotCount; ++i) {
        Slot &slot = m_slots[i];
        if (!slot.buffer || slot.finished)
            continue;
        ALint state = AL_STOPPED;
        alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) {
            anyPlaying = true;
        } else {
            slot.finished = true;
            finished.append(i + 1);
        }
    }
    if (!anyPlaying)
        m_finishPoll.stop();
    // Announced after the scan: a receiver may play the next sound or even delete the player.
    const QPointer<TKVDirectSound> alive(this);
    for (int number : finished) {
        if (!alive)
            return;
        emit slotFinished(number);
    }
}

void TKVDirectSound::releaseFinishedSlots()
{
    noticeFinishedSounds();
    for (Slot &slot : m_slots) {
        if (!slot.finished)
            continue;
        releaseBuffer(slot);
        slot.finished = false;
        slot.free = true;
    }
}

int TKVDirectSound::lowestFreeSlot() const
{
    for (int i = 0; i < SlotCount; ++i) {
        if (m_slots[i].free)
            return i + 1;
    }
    return 0;
}

// Loads the file into a fresh buffer and starts it. False (and nothing held) when OpenAL cannot
// play the format or refuses the buffer: that sound is skipped without a message.
bool TKVDirectSound::startSound(Slot &slot, const QString &fileName)
{
    const auto playable = makePlayable(LoadWaveFile(fileName));
    if (!playable || playable->samples.size() > std::numeric_limits<ALsizei>::max())
        return false;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR)
        return false;
    alBufferData(buffer, playable->alFormat, playable->samples.constData(),
                 ALsizei(playable->samples.size()), playable->frequency);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return false;
    }
    slot.buffer = buffer;
    slot.finished = false;
    alSourcei(slot.source, AL_BUFFER, ALint(buffer));
    alSourcePlay(slot.source);
    if (alGetError() != AL_NO_ERROR) {
        releaseBuffer(slot);
        return false;
    }
    return true;
}

void TKVDirectSound::releaseBuffer(Slot &slot)
{
    if (!slot.buffer)
        return;
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);
    alDeleteBuffers(1, &slot.buffer);
    slot.buffer = 0;
}

// Handles window events until the slot's sound has stopped. The loop also ends when the
// application quits (which ends every event loop) or the player is deleted meanwhile.
void TKVDirectSound::waitUntilFinished(int number)
{
    if (m_slots[number - 1].finished)
        return;
    QEventLoop loop;
    connect(this, &TKVDirectSound::slotFinished, &loop, [&loop, number](int finished) {
        if (finished == number)
            loop.quit();
    });
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void TKVDirectSound::closeDevice()
{
    m_finishPoll.stop();
    if (m_context) {
        makeContextCurrent();
        for (Slot &slot : m_slots) {
            releaseBuffer(slot);
            if (slot.source)
                alDeleteSources(1, &slot.source);
            slot = Slot{};
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
        m_context = nullptr;
    }
    if (m_device) {
        alcCloseDevice(m_device);
        m_device = nullptr;
    }
}
