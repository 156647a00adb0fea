#pragma once
// Pictures the forms carry: JPEG decoded with libjpeg (decompression only), PNG and
// other formats through Qt.

#include "core/Exception.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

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

// An embedded picture (":/..."), decoded when the returned function is called, so that a
// window built long before it is shown costs no decoding. Raises EInvalidGraphic at once
// when the program holds no such picture. The first call after decodeAhead() of the same
// picture takes it from there.
std::function<QImage()> deferredPicture(const QString &resource);

// Starts decoding these embedded pictures on another thread, for the first window shown:
// the first deferred picture of each to be decoded takes it, waiting for the decoding if
// it has not ended, and raising what it raised; any later one decodes its own.
void decodeAhead(const QStringList &resources);
// Waits for the decoding ahead to end: Qt's image readers must not be in use once the
// application object is gone.
void finishDecodingAhead();
