// The command line of kvscript: [--package FILE] [--answer yes|no]... [--] SCRIPT, or --help.
#pragma once

#include "platform/MessageService.h"

#include <QList>
#include <QString>
#include <QStringList>

struct KvscriptOptions {
    QList<MessageAnswer> answers;
    QString script;
    QString package;   // empty: the script runs without a package
    bool help = false;
    QString error;   // empty when the command line was understood
};

KvscriptOptions parseKvscriptOptions(const QStringList &arguments);
