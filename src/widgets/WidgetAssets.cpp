// The pictures compiled into the widgets library, read from its Qt resources.
#include "WidgetAssets.h"

QImage gameDigitStrip()
{
    return QImage(QStringLiteral(":/widgets/digits.png"));
}

QImage largeGameDigitStrip()
{
    return QImage(QStringLiteral(":/widgets/digits@2x.png"));
}

QImage dialogTexture()
{
    return QImage(QStringLiteral(":/widgets/texture.jpg"));
}
