#include "ui/png_writing.h"

#include <QIODevice>
#include <QImage>
#include <QtEndian>

#include <png.h>

#include <csetjmp>

namespace tessolo {

namespace {

void writeBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (out->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) != static_cast<qint64>(length))
        png_error(png, "write failed");
}

void flushNothing(png_structp) {}

void fail(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Everything libpng may jump out of: no object with a destructor lives here.
// `image` is in Format_RGB32 or Format_ARGB32.
bool encode(png_structp png, png_infop info, const QImage& image, png_textp text)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    const bool alpha = image.format() == QImage::Format_ARGB32;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                     static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_set_text(png, info, text, 1);
    png_write_info(png, info);
    // Each pixel is one 32-bit word, alpha (or an unused byte) highest.
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        png_set_bgr(png);
        if (!alpha)
            png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else if (alpha) {
        png_set_swap_alpha(png);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, image.constScanLine(y));
    png_write_end(png, info);
    return true;
}

}  // namespace

bool writePng(QIODevice& out, const QImage& image, const char* key, const QByteArray& text)
{
    if (image.isNull())
        return false;
    // Written as Qt writes these: a picture of another format as 32 bits,
    // its alpha unpremultiplied.
    const QImage pixels = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                              ? image
                              : image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                              : QImage::Format_RGB32);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &fail, &ignoreWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    png_set_write_fn(png, &out, &writeBytes, &flushNothing);
    QByteArray keyBytes(key);
    QByteArray textBytes(text);
    png_text entry{};
    entry.key = keyBytes.data();
    entry.text = textBytes.data();
    entry.text_length = static_cast<size_t>(textBytes.size());
    // As Qt writes a text: compressed when it is longer than a short word.
    entry.compression = textBytes.size() > 40 ? PNG_TEXT_COMPRESSION_zTXt : PNG_TEXT_COMPRESSION_NONE;
    const bool written = encode(png, info, pixels, &entry);
    png_destroy_write_struct(&png, &info);
    return written;
}

}  // namespace tessolo
