// Runs the sound player or the game's sound events in a process of its own, for tests that need
// another OpenAL driver (the wave writer, or none at all) than the test programs' null device.
//   sound_probe play FILE        plays FILE once and waits for its end
//   sound_probe start-up FOLDER  starts the sound events for a program in FOLDER, switches them
//                                off and on, raises event 2, and prints messages and state
#include "sound/GameSounds.h"
#include "sound/SoundError.h"
#include "sound/kvdirectsound.h"

#include "platform/MessageRecorder.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

int play(const QString &file)
{
    TKVDirectSound player;
    try {
        player.InitSound();
        player.PlayWave(file, true);
    } catch (const SoundError &error) {
        QTextStream(stderr) << error.message() << Qt::endl;
        return 1;
    }
    return 0;
}

int startUp(const QString &programFolder)
{
    QTextStream out(stdout);
    MessageRecorder recorder;
    recorder.onShown = [&out](const Message &message, MessageAnswer) {
        out << "message: " << message.caption << " | " << message.text << Qt::endl;
    };
    GameSounds sounds(programFolder);
    const auto state = [&](const char *when) {
        out << when << ": on=" << sounds.isSwitchedOn() << " ready=" << sounds.SoundPlayerReady()
            << " failed=" << sounds.SoundFailed() << Qt::endl;
    };
    sounds.startUp();
    state("started");
    sounds.setSwitchedOn(false);
    sounds.setSwitchedOn(true);
    sounds.PlaySoundEvent(2);
    state("switched off and on");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("play"))
        return play(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == QLatin1String("start-up"))
        return startUp(arguments[2]);
    QTextStream(stderr) << "usage: sound_probe play FILE | sound_probe start-up FOLDER" << Qt::endl;
    return 2;
}
