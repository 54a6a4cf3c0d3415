// The command line of kvscript: [--answer yes|no]... SCRIPT
#pragma once

#include "platform/MessageService.h"

#include <QList>
#include <QString>
#include <QStringList>

struct KvscriptOptions {
    QList<MessageAnswer> answers;
    QString script;
    QString error;   // empty when the command line was understood
};

KvscriptOptions parseKvscriptOptions(const QStringList &arguments);
