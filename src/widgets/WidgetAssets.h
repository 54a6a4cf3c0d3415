// The pictures compiled into the widgets library.
#pragma once

#include <QImage>

// The game's digit strip for TKVSiebenSeg2: 176 x 22, white-blue digits on dark blue.
QImage gameDigitStrip();
// The same strip drawn at twice the size (352 x 44), for high-density screens and the zoom.
QImage largeGameDigitStrip();
// The light sandstone texture of the dialogs' TTexturpanel (128 x 128, tiles without a seam).
QImage dialogTexture();
