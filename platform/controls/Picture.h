#pragma once
// Pictures the forms carry: JPEG decoded with libjpeg (decompression only), PNG and
// other formats through Qt.

#include "core/Exception.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class EInvalidGraphic : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const override { return "EInvalidGraphic"; }
};

// Decodes a JPEG stream into RGB32 (or 8-bit grey for grey pictures).
// Raises EInvalidGraphic with libjpeg's message when the data is not a usable JPEG.
QImage decodeJpeg(const QByteArray &data);

// Any picture: JPEG by its start marker, everything else by Qt's readers.
QImage decodePicture(const QByteArray &data);

// A picture from a file or a Qt resource (":/...").
QImage loadPicture(const QString &path);
