// The progress line of kvsp pack: shown on a terminal only, and only for large packages.
#pragma once

#include <QString>

class PackProgress
{
public:
    explicit PackProgress(const QString &output);
    ~PackProgress() { finish(); }   // an error message then starts on a line of its own

    void update(qint64 written, qint64 total);
    void finish();

private:
    QString m_output;
    bool m_enabled;
    bool m_shown = false;
    int m_lastPermille = -1;
};
