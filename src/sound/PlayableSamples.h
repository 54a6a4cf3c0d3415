// Turns the samples of a WAV file into a form that OpenAL plays: 8- and 16-bit PCM as they are,
// 24- and 32-bit PCM and floating point converted to 16 bits.
#pragma once

#include "Wave.h"

#include <QByteArray>
#include <optional>

struct PlayableSamples {
    int alFormat = 0;     // AL_FORMAT_MONO8, AL_FORMAT_STEREO16, ...
    int frequency = 0;
    QByteArray samples;   // whole frames only
};

// Nothing when OpenAL cannot play the format (compressed formats, more than two channels, a
// block alignment that does not fit the sample size) or when there is not one whole frame.
std::optional<PlayableSamples> makePlayable(const WaveFile &wave);
