/*
 * Parses skin.ini into a SkinData. splitSections breaks the text into sections of raw keys, each
 * with its line number. parse resolves Inherit by copying the merged keys of an earlier section
 * and laying the section's own keys over them. buildSection then checks the keys and turns them
 * into colours, sizes and a picture. Pictures caches decoded images by file name, so a picture
 * named by several sections is read once and counts once toward the pixel budget. All files come
 * through a FileReader, so a folder and a packed skin parse the same way, and every error is an
 * ESkinError naming the line, section or key.
 */
#include "skin/SkinFormat.h"

#include "skin/SkinError.h"
#include "skin/SkinFile.h"

#include <QBuffer>
#include <QImageReader>

#include <QRegularExpression>

namespace {

using Keys = QHash<QString, QString>;

// line is the 1-based line of the section header, used in error messages.
struct RawSection
{
    QString name;
    Keys keys;
    int line = 0;
};

[[noreturn]] void fail(const QString &reason)
{
    throw ESkinError(QStringLiteral("Skin error: %1").arg(reason));
}

QList<RawSection> splitSections(const QString &text)
{
    QList<RawSection> result;
    // Splitting on '\n' and then trimming each line also copes with "\r\n" line endings.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        // Section names are upper-cased, so [panel] and [PANEL] are the same section.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            result.append({line.mid(1, line.size() - 2).trimmed().toUpper(), {}, i + 1});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // eq <= 0 refuses a line with no '=' or with an empty key such as "=x". A key=value line
        // before any header is refused too. A repeated key replaces its earlier value.
        if (eq <= 0 || result.isEmpty())
            fail(QStringLiteral("skin.ini line %1: expected [SECTION] or Key=Value").arg(i + 1));
        result.last().keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return result;
}

QColor parseColor(const QString &value, const QString &where)
{
    // "none" is fully transparent black, which is a valid colour and differs from an unset,
    // invalid QColor.
    if (value.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return QColor(0, 0, 0, 0);
    // Only 6 or 8 hex digits pass, so fromString never sees named colours or the other forms it
    // would accept.
    static const QRegularExpression hex(QStringLiteral("^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    if (!hex.match(value).hasMatch())
        fail(QStringLiteral("%1: \"%2\" is not a colour (#rrggbb, #aarrggbb or none)").arg(where, value));
    return QColor::fromString(value);
}

int parseInt(const QString &value, const QString &where, int low, int high)
{
    bool ok = false;
    // toInt fails on anything that is not a whole number; the range is checked after it.
    const int n = value.toInt(&ok);
    if (!ok || n < low || n > high)
        fail(QStringLiteral("%1: \"%2\" is not a whole number from %3 to %4").arg(where).arg(value).arg(low).arg(high));
    return n;
}

const QStringList &knownKeys()
{
    static const QStringList keys{
        "Color", "Color2", "Border", "Text", "HotColor", "HotColor2", "HotBorder", "HotText",
        "PressedColor", "PressedColor2", "PressedBorder", "PressedText", "DisabledText",
        "BorderWidth", "Radius", "Picture", "Inherit"};
    return keys;
}

// Fills one state's colours; a colour not given falls back to the state below it.
SkinLook readLook(const Keys &keys, const QString &prefix, const SkinLook &fallback, const QString &where)
{
    auto colour = [&](const char *key, const QColor &dflt) {
        const QString k = prefix + QLatin1String(key);
        return keys.contains(k) ? parseColor(keys.value(k), where + QLatin1Char('.') + k) : dflt;
    };
    SkinLook look;
    look.color = colour("Color", fallback.color);
    // When this state sets Color but not Color2, the gradient end is that same colour, giving a
    // flat fill rather than the fallback's gradient end. For example, HotColor=#ff0000 alone gives
    // hot color2 = #ff0000.
    look.color2 = colour("Color2", keys.contains(prefix + "Color") ? look.color : fallback.color2);
    look.border = colour("Border", fallback.border);
    look.text = colour("Text", fallback.text);
    return look;
}

// Pictures by file name: one named by several sections is read and decoded once, so
// those sections share it (and a recolouring treats it once).
class Pictures
{
public:
    explicit Pictures(const SkinFormat::FileReader &read) : read_(read) {}

    // Returns the cached image when the file was seen before. A failed decode throws before
    // insert, so nothing is cached for that name.
    QImage get(const QString &file, const QString &where)
    {
        auto it = decoded_.constFind(file);
        if (it == decoded_.constEnd())
            it = decoded_.insert(file, decode(file, where));
        return it.value();
    }

private:
    QImage decode(const QString &file, const QString &where)
    {
        if (!SkinFile::isPlainName(file))
            fail(QStringLiteral("%1: picture \"%2\" is not a file name of the skin").arg(where, file));
        const QByteArray bytes = read_(file);
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        // Its size from its header, so that nothing is decoded beyond the bounds.
        const QSize size = reader.size();
        if (!size.isValid())
            fail(QStringLiteral("%1: picture \"%2\" cannot be read").arg(where, file));
        if (size.width() > SkinFormat::maxPictureSide || size.height() > SkinFormat::maxPictureSide)
            fail(QStringLiteral("%1: picture \"%2\" is larger than %3 x %3 pixels")
                     .arg(where, file).arg(SkinFormat::maxPictureSide));
        // Pixels are counted from the header before decoding, and only for files not yet seen. For
        // example, two 4096 x 2048 pictures exactly fill maxSkinPixels, and a third picture of any
        // size is then refused.
        pixels_ += qint64(size.width()) * size.height();
        if (pixels_ > SkinFormat::maxSkinPixels)
            fail(QStringLiteral("%1: picture \"%2\" brings the skin's pictures beyond %3 x %3 pixels in all")
                     .arg(where, file).arg(SkinFormat::maxPictureSide));
        QImage image = reader.read();
        // An image whose decoded size differs from its header is refused, so the bounds checked
        // above hold for the image that is kept.
        if (image.isNull() || image.size() != size)
            fail(QStringLiteral("%1: picture \"%2\" cannot be read").arg(where, file));
        // An opaque picture is drawn by copying, a transparent one by blending; converted in
        // place where the depth allows.
        const QImage::Format format =
            image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        return std::move(image).convertToFormat(format);
    }

    // A reference: a Pictures must not outlive the FileReader it was given; in parse both are
    // locals of the same call.
    const SkinFormat::FileReader &read_;
    QHash<QString, QImage> decoded_;
    qint64 pixels_ = 0; // of the pictures decoded so far
};

SectionStyle buildSection(const RawSection &raw, const Keys &keys, Pictures &pictures)
{
    const QString where = QStringLiteral("section [%1]").arg(raw.name);
    // These keys include inherited ones, and the match is case-sensitive, so "color" is an unknown
    // key.
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
        if (!knownKeys().contains(it.key()))
            fail(QStringLiteral("%1: unknown key \"%2\"").arg(where, it.key()));
    // Color and Text may come from the inherited section rather than this one.
    if (!keys.contains(QStringLiteral("Color")) || !keys.contains(QStringLiteral("Text")))
        fail(QStringLiteral("%1: Color and Text are required").arg(where));

    SectionStyle s;
    s.name = raw.name;
    // With no other source, the normal state has a transparent fill and border. Its text is never
    // left unset, because Text is required above.
    SkinLook none{QColor(0, 0, 0, 0), QColor(0, 0, 0, 0), QColor(0, 0, 0, 0), QColor()};
    s.normal = readLook(keys, QString(), none, where);
    // Each state falls back to the state below it: pressed to hot, hot to normal. A skin that
    // gives HotColor but no PressedColor therefore gets the hot colour when pressed.
    s.hot = readLook(keys, QStringLiteral("Hot"), s.normal, where);
    s.pressed = readLook(keys, QStringLiteral("Pressed"), s.hot, where);
    // The default disabled text lies midway, channel by channel, between the normal text and fill
    // colours, always opaque. For example, black text on white fill gives a mid grey.
    const QColor mid = QColor::fromRgbF((s.normal.text.redF() + s.normal.color.redF()) / 2,
                                        (s.normal.text.greenF() + s.normal.color.greenF()) / 2,
                                        (s.normal.text.blueF() + s.normal.color.blueF()) / 2);
    s.disabledText = keys.contains(QStringLiteral("DisabledText"))
        ? parseColor(keys.value(QStringLiteral("DisabledText")), where + ".DisabledText") : mid;
    if (keys.contains(QStringLiteral("BorderWidth")))
        s.borderWidth = parseInt(keys.value(QStringLiteral("BorderWidth")), where + ".BorderWidth", 0, 8);
    if (keys.contains(QStringLiteral("Radius")))
        s.radius = parseInt(keys.value(QStringLiteral("Radius")), where + ".Radius", 0, 32);
    if (keys.contains(QStringLiteral("Picture")))
        s.picture = pictures.get(keys.value(QStringLiteral("Picture")), where);
    return s;
}

} // namespace

namespace SkinFormat {

SkinData parse(const FileReader &read)
{
    const QList<RawSection> raws = splitSections(QString::fromUtf8(read(QString::fromLatin1(mainFile))));

    SkinData skin;
    Pictures pictures(read);
    QHash<QString, Keys> resolved; // keys after inheritance, for later sections to inherit
    for (const RawSection &raw : raws) {
        // [SKIN] is not a style section. Only its Name is kept, and its Format must be exactly
        // "1".
        if (raw.name == QLatin1String("SKIN")) {
            skin.name = raw.keys.value(QStringLiteral("Name"));
            if (raw.keys.value(QStringLiteral("Format")) != QLatin1String("1"))
                fail(QStringLiteral("[SKIN] Format must be 1"));
            continue;
        }
        if (!SkinData::requiredSections().contains(raw.name))
            fail(QStringLiteral("skin.ini line %1: unknown section [%2]").arg(raw.line).arg(raw.name));
        // resolved holds every section given so far, so a header that appears twice is refused
        // rather than merged.
        if (resolved.contains(raw.name))
            fail(QStringLiteral("section [%1] is given twice").arg(raw.name));
        Keys keys;
        // Inherit must name a section given earlier in the file, which rules out cycles. Its value
        // is upper-cased to match the headers.
        const QString base = raw.keys.value(QStringLiteral("Inherit")).toUpper();
        if (!base.isEmpty()) {
            if (!resolved.contains(base))
                fail(QStringLiteral("section [%1] inherits [%2], which is not given before it").arg(raw.name, base));
            keys = resolved.value(base);
        }
        // The section's own keys replace inherited keys of the same name.
        for (auto it = raw.keys.constBegin(); it != raw.keys.constEnd(); ++it)
            keys.insert(it.key(), it.value());
        // The merged keys are stored, so in a chain where C inherits B and B inherits A, C also
        // sees A's keys through B.
        resolved.insert(raw.name, keys);
        skin.sections.insert(raw.name, buildSection(raw, keys, pictures));
    }
    // Checked only at the end, so sections may come in any order.
    for (const QString &required : SkinData::requiredSections())
        if (!skin.sections.contains(required))
            fail(QStringLiteral("section [%1] is missing").arg(required));
    if (skin.name.isEmpty())
        fail(QStringLiteral("[SKIN] has no Name"));
    return skin;
}

SkinData parse(const QHash<QString, QByteArray> &files)
{
    // A reader over an in-memory map; a missing skin.ini gets its own message.
    return parse([&files](const QString &name) {
        const auto it = files.constFind(name);
        if (it == files.constEnd())
            fail(name == QLatin1String(mainFile) ? QStringLiteral("the skin has no %1").arg(name)
                                                  : QStringLiteral("\"%1\" is not in the skin").arg(name));
        return it.value();
    });
}

} // namespace SkinFormat
