// Draws one overlay of the queue over the board picture: point pop-ups growing with their age,
// landing flashes, the level banner, lasting texts and announcements. Text is white "Verdana"
// without a background; banners and texts carry a red shadow.
#pragma once

#include "game/SequenceQueue.h"

class QPainter;
class QSize;

// Point size of the text of an entry at its age (kinds 1, 3, 4, 5, 6); 0 for kind 2.
int OverlayTextSize(int kind, int age);

// True when the entry looks the same at both ages (a text that has stopped growing or holds its
// size); a landing flash changes with every age.
bool SameLookAtAges(int kind, int age, int otherAge);

// Draws the entry into a picture of the given size; unknown kinds draw nothing.
void DrawOverlay(QPainter &painter, QSize size, const tSequenz &entry);
