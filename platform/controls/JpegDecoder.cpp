// JPEG decoding through libjpeg. libjpeg reports fatal errors through a callback that
// must not return; it jumps back to decodeInto, whose frame holds only plain data.
#include "controls/Picture.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

struct ErrorManager
{
    jpeg_error_mgr base; // first, so libjpeg's pointer is also ours
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onFatalError(j_common_ptr info)
{
    auto *manager = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr, int) {} // warnings (a short stream, say) are not shown

QImage::Format formatFor(J_COLOR_SPACE space)
{
    switch (space) {
    case JCS_GRAYSCALE: return QImage::Format_Grayscale8;
    case JCS_CMYK: return QImage::Format_RGBA8888; // four bytes a pixel, converted afterwards
    default: return QImage::Format_RGB888;
    }
}

// Only trivially destructible objects live in this frame (see above).
bool decodeInto(jpeg_decompress_struct &info, ErrorManager &errors, const QByteArray &data, QImage &out)
{
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)
        info.out_color_space = JCS_CMYK;
    else if (info.jpeg_color_space != JCS_GRAYSCALE)
        info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 formatFor(info.out_color_space));
    if (out.isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// Adobe writes CMYK inverted; others write it straight.
void cmykToRgb(QImage &image, bool inverted)
{
    for (int y = 0; y < image.height(); ++y) {
        uchar *pixel = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, pixel += 4) {
            const int k = inverted ? pixel[3] : 255 - pixel[3];
            for (int channel = 0; channel < 3; ++channel) {
                const int ink = inverted ? pixel[channel] : 255 - pixel[channel];
                pixel[channel] = static_cast<uchar>(ink * k / 255);
            }
            pixel[3] = 255;
        }
    }
}

} // namespace

QImage decodeJpeg(const QByteArray &data)
{
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onFatalError;
    errors.base.emit_message = onMessage;
    QImage image;
    if (!decodeInto(info, errors, data, image)) {
        const QString reason = errors.message[0] ? QString::fromLatin1(errors.message)
                                                 : QStringLiteral("Out of memory");
        throw EInvalidGraphic(QStringLiteral("JPEG error: %1").arg(reason));
    }
    if (image.format() == QImage::Format_RGBA8888)
        cmykToRgb(image, info.saw_Adobe_marker);
    return image.format() == QImage::Format_Grayscale8 ? image : image.convertToFormat(QImage::Format_RGB32);
}
