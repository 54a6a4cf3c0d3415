// Script text at the edge of the controls: script strings are Windows-1252 bytes, widgets show
// Unicode; labels keep the caption the script gave them.
#pragma once

#include <QByteArray>
#include <QString>

class QLabel;

QString decodeScriptText(const QByteArray &bytes);
// A widget's text as a script value: Windows-1252, cut to 255 bytes.
QByteArray scriptTextOf(const QString &text);

// createLabel's caption: every backslash followed by the letter n becomes a CR; nothing else
// changes and no LF is added.
QByteArray convertLabelLineBreaks(const QByteArray &caption);

// Labels (and hyperlinks) as scripts expect them: fixed size, text in the top-left corner, plain
// text (no markup), no word wrap.
void prepareLabel(QLabel *label);
// Sets the caption; a CR (alone or before an LF) shows as a line break.
void setLabelCaption(QLabel *label, const QByteArray &caption);
// The caption exactly as the script last set it.
QByteArray labelCaption(const QLabel *label);
