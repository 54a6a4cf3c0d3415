// TXML::GetBitmap: a picture from the package, decoded with Qt Gui, so it sits in the installer's
// window library while the rest of the reader needs Qt Core only.
#include "xml.h"

#include <QImage>

QImage TXML::GetBitmap(QByteArrayView path) const
{
    const TXMLNode *attribute = findAttribute(path);
    if (!attribute || attribute->Value.isEmpty())
        return QImage();
    return QImage::fromData(attribute->Value);
}
