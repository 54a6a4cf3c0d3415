// The game's sound events and their on/off switch.
#include "GameSounds.h"

#include "SoundError.h"
#include "platform/MessageService.h"
#include "services/GameFiles.h"
#include "services/multilang.h"
#include "services/settings.h"

#include <QDir>
#include <array>

namespace {

const QString SoundSetting = QStringLiteral("sound");
const QString SoundsFolder = QStringLiteral("sounds");

// Event n plays the file at index n - 1.
constexpr std::array<const char *, GameSounds::EventCount> EventFiles = {
    "big_explosion.wav",   //  1 a column is pushed in
    "hihatcl.wav",         //  2 a group is clicked
    "kasseklingelt.wav",   //  3 gold points are credited, a group turns to gold
    "stein.wav",           //  4 a stone or nugget falls, a bonus threshold is passed
    "nextlevel.wav",       //  5 the level is complete
    "ende.wav",            //  6 game over or abort
    "lachen.wav",          //  7 a click hits nothing
    "highscore.wav",       //  8 the name entry of a new highscore opens
    "warnung1.wav",        //  9 one free column is left
    "warnung2.wav",        // 10 no free column is left
    "schlusssignal.wav",   // 11 the last column of the level is in
};


} // namespace

GameSounds::GameSounds(const QString &programFolder)
    : m_programFolder(programFolder.isEmpty() ? gameFilesFolder() : programFolder)
{
}

GameSounds::~GameSounds() = default;

QString GameSounds::soundEventFile(int event)
{
    if (event < 1 || event > EventCount)
        return QString();
    return SoundsFolder + QLatin1Char('/') + QLatin1String(EventFiles[event - 1]);
}

void GameSounds::startUp()
{
    m_switchedOn = ReadSetting(SoundSetting) != QLatin1String("0");
    if (m_switchedOn)
        createPlayer();
}

void GameSounds::setSwitchedOn(bool on)
{
    m_switchedOn = on;
    // A setting that cannot be stored only means the switch is not remembered next time.
    (void)WriteSetting(SoundSetting, on ? QStringLiteral("1") : QStringLiteral("0"));
    if (on && !m_player && !m_failed)
        createPlayer();
}

void GameSounds::PlaySoundEvent(int event)
{
    const QString file = soundEventFile(event);
    if (!m_switchedOn || m_failed || !m_player || file.isEmpty())
        return;
    try {
        m_player->PlayWave(QDir(m_programFolder).filePath(file), false);
    } catch (const SoundError &error) {
        showError(GetText(TextId::ErrorCaption), error.message());
    }
}

// A player that cannot be initialised leaves the game silent for the rest of the run.
void GameSounds::createPlayer()
{
    auto player = std::make_unique<TKVDirectSound>();
    try {
        player->InitSound();
    } catch (const SoundError &) {
        m_failed = true;
        showError(GetText(TextId::ErrorCaption), GetText(TextId::SoundSystemError));
        return;
    }
    m_player = std::move(player);
}
