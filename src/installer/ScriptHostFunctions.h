// The host functions that need neither a window nor a package: text and number utilities, the
// clock, the random generator, setArraySize and the two message functions.
#pragma once

#include <QByteArray>

class ScriptHost;

void installBasicScriptFunctions(ScriptHost &host);

// replace: the first occurrence of `from` is replaced until none is left, so text formed by a
// replacement is replaced again ("aab" without "ab" is ""). When `to` contains `from` that would
// never end, so then each occurrence is replaced once, from left to right. An empty `from`
// changes nothing; the working text stops growing at kReplaceLimit bytes. The result is cut to
// 255 bytes.
QByteArray replaceInScriptText(const QByteArray &text, const QByteArray &from, const QByteArray &to);
constexpr qsizetype kReplaceLimit = 65536;

// random: state := state * 134775813 + 1, the result is the upper half of state * range (both
// unsigned), a number from 0 to range - 1; a range of 0 or below gives 0.
qint32 nextScriptRandom(quint32 &state, qint32 range);
