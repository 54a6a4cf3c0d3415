// The error that the sound subsystem raises: the WAV reader's and the player's failures, with the
// text the user is shown.
#pragma once

#include <QString>
#include <stdexcept>

class SoundError : public std::runtime_error {
public:
    explicit SoundError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    QString message() const { return m_message; }

private:
    QString m_message;
};
