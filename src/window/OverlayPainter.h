// Draws one overlay of the queue over the board picture: point pop-ups growing with their age,
// landing flashes, the level banner, lasting texts and announcements. Text is white "Verdana"
// without a background; banners and texts carry a red shadow.
#pragma once

#include "game/SequenceQueue.h"

class QPainter;
class QSize;

// Point size of the text of an entry at its age; 0 for a landing flash, which has no text.
int OverlayTextSize(OverlayKind kind, int age);

// True when the entry looks the same at both ages (a text that has stopped growing or holds its
// size); a landing flash changes with every age.
bool SameLookAtAges(OverlayKind kind, int age, int otherAge);

// Draws the entry into a picture of the given size.
void DrawOverlay(QPainter &painter, QSize size, const tSequenz &entry);
