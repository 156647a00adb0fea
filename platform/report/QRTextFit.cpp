#include "report/QRTextFit.h"

#include "report/QRPage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

using namespace QRTextFit;

namespace {

constexpr double kUnits = kUnitsPerMm;
// Ink may reach this far past the box's edge: a twentieth of a millimetre is not seen.
constexpr double kTolerance = 0.05 * kUnits;
// Sizes are searched to this precision, in points.
constexpr double kSizeStep = 0.1;
constexpr int kCondenseSteps = 6;

QFont fontAt(const TQRFont &f, double points)
{
    QFont font(f.Name);
    font.setPixelSize(qMax(1, qRound(points * 25.4 / 72.0 * kUnits)));
    font.setBold(f.Bold);
    font.setUnderline(f.Underline);
    font.setItalic(f.Italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Qt::Alignment qtAlignment(TAlignment a)
{
    switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    case taLeftJustify: break;
    }
    return Qt::AlignLeft;
}

QTextOption textOption(const QRPrimitive &p, QTextOption::WrapMode wrap)
{
    QTextOption option;
    option.setWrapMode(wrap);
    option.setTextDirection(p.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Absolute: a right-to-left text set against the right edge stays at the right edge.
    option.setAlignment(qtAlignment(p.alignment) | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    return option;
}

// The vertical extent of ink, in layout units, y growing downwards.
struct Ink
{
    double top = 0;
    double bottom = 0;
    bool empty = true;

    void add(double t, double b)
    {
        top = empty ? t : qMin(top, t);
        bottom = empty ? b : qMax(bottom, b);
        empty = false;
    }
    void add(const Ink &other)
    {
        if (!other.empty)
            add(other.top, other.bottom);
    }
    double height() const { return empty ? 0 : bottom - top; }
};

// The glyphs' own outlines, not the font's line metrics: a face made for Arabic has far
// more room above and below its letters than the boxes laid out for Arial give.
Ink inkOf(const QTextLine &line, const QFont &font)
{
    Ink ink;
    const auto runs = line.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF r = raw.boundingRect(glyphs[i]);
            if (!r.isEmpty())
                ink.add(positions[i].y() + r.top(), positions[i].y() + r.bottom());
        }
    }
    if (font.underline() && !ink.empty) {
        const QFontMetricsF metrics(font);
        const double underline = line.y() + line.ascent() + metrics.underlinePos();
        ink.add(underline, underline + metrics.lineWidth());
    }
    return ink;
}

// Where a font's letters reach: Latin capitals and descenders, and the tallest and
// deepest Arabic letters (alef with hamza; jeem, yeh). Relative to the baseline.
struct Reference
{
    Ink ink;
    double lineHeight = 0;
};

Reference referenceOf(const QFont &font)
{
    thread_local QHash<QString, Reference> cache;
    const QString key = font.key();
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    QTextLayout probe(QStringLiteral("Ag \u0623\u062C\u064A"), font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    probe.setTextOption(option);
    probe.beginLayout();
    QTextLine line = probe.createLine();
    line.setLineWidth(1e9);
    probe.endLayout();
    Reference ref;
    ref.ink = inkOf(line, font);
    ref.ink.top -= line.ascent();
    ref.ink.bottom -= line.ascent();
    ref.lineHeight = line.height();
    return cache[key] = ref;
}

// The baseline of a single line, below the box's top: in a box that holds one line the
// reference ink stands in its middle, in a taller box at its top.
double homeBaseline(const QFont &font, double boxHeight)
{
    const Reference ref = referenceOf(font);
    const double slack = boxHeight - ref.ink.height();
    const bool oneLineBox = boxHeight < 2 * ref.lineHeight;
    return -ref.ink.top + (slack < 0 || oneLineBox ? slack / 2 : 0);
}

} // namespace

// A text laid out at one size and narrowing; the lines that stay in the box are kept.
struct QRFittedText::Layout
{
    QRectF box; // layout units
    TQRFont item; // the item's own font and size
    double points = 0;
    double condense = 1;
    bool anywhere = false; // lines may break inside a word
    bool elided = false;
    QFont font;
    std::unique_ptr<QTextLayout> text;
    int kept = 0;
    bool complete = true;   // every line kept
    bool overflows = false; // a kept line wider than the box
    Ink ink;                // of the kept lines

    bool fits() const { return complete && !overflows && ink.height() <= box.height() + kTolerance; }
    QTextLine line(int i) const { return text->lineAt(i); }
};

namespace {

using Layout = std::unique_ptr<QRFittedText::Layout>;

QTextOption::WrapMode wrapOf(const QRPrimitive &p, bool anywhere)
{
    if (!p.wordWrap)
        return QTextOption::NoWrap;
    return anywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap;
}

Layout attempt(const QRPrimitive &p, const QString &text, double points, double condense, bool anywhere)
{
    auto l = std::make_unique<QRFittedText::Layout>();
    l->box = QRectF(p.box.x() * kUnits, p.box.y() * kUnits, p.box.width() * kUnits, p.box.height() * kUnits);
    l->item = p.font;
    l->points = points;
    l->condense = condense;
    l->anywhere = anywhere;
    l->font = fontAt(p.font, points);
    l->text = std::make_unique<QTextLayout>(text, l->font);
    l->text->setTextOption(textOption(p, wrapOf(p, anywhere)));
    const double width = l->box.width() / condense;
    double y = 0;
    l->text->beginLayout();
    for (QTextLine line = l->text->createLine(); line.isValid(); line = l->text->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        Ink block = l->ink;
        block.add(inkOf(line, l->font));
        if (l->kept > 0 && block.height() > l->box.height() + kTolerance) {
            l->complete = false;
            break;
        }
        l->ink = block;
        l->overflows = l->overflows || line.naturalTextWidth() > width + kTolerance;
        y += line.height();
        ++l->kept;
    }
    l->text->endLayout();
    return l;
}

// The least narrowing at `fitting`'s size that still fits.
Layout widest(const QRPrimitive &p, Layout fitting)
{
    const auto at = [&](double condense) { return attempt(p, p.text, fitting->points, condense, false); };
    if (Layout whole = at(1); whole->fits())
        return whole;
    if (fitting->kept == 1) {
        // One line needs exactly the narrowing that brings it to the box's width.
        const double exact = fitting->box.width() / fitting->line(0).naturalTextWidth();
        if (exact > fitting->condense)
            if (Layout l = at(qMin(1.0, exact)); l->fits())
                return l;
    }
    double lo = fitting->condense;
    double hi = 1;
    for (int i = 0; i < kCondenseSteps; ++i) {
        const double mid = (lo + hi) / 2;
        if (Layout l = at(mid); l->fits()) {
            lo = mid;
            fitting = std::move(l);
        } else {
            hi = mid;
        }
    }
    return fitting;
}

// The text up to `length` characters, ending in an ellipsis.
QString cut(const QString &text, qsizetype length)
{
    QString kept = text.left(length);
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    while (!kept.isEmpty() && kept.back().isSpace())
        kept.chop(1);
    return kept + kEllipsis;
}

// At the floor and the narrowest: as much of the text as the box holds, then an ellipsis.
Layout elide(const QRPrimitive &p, double points)
{
    const auto at = [&](const QString &text) { return attempt(p, text, points, kMostCondensed, true); };
    const Layout full = at(p.text);
    const qsizetype start = full->line(full->kept - 1).textStart();
    qsizetype lo = 0;
    qsizetype hi = p.text.size() - start;
    Layout best = at(cut(p.text, start));
    while (hi - lo > 1) {
        const qsizetype mid = (lo + hi) / 2;
        if (Layout l = at(cut(p.text, start + mid)); l->fits()) {
            lo = mid;
            best = std::move(l);
        } else {
            hi = mid;
        }
    }
    best->elided = true;
    return best;
}

Layout search(const QRPrimitive &p)
{
    const double design = p.font.Size;
    const auto at = [&](double points, double condense) { return attempt(p, p.text, points, condense, false); };
    if (Layout natural = at(design, 1); natural->fits())
        return natural;
    if (Layout narrowest = at(design, kMostCondensed); narrowest->fits())
        return widest(p, std::move(narrowest));
    const double floor = qMin(kSmallestSize, design);
    Layout best = at(floor, kMostCondensed);
    if (!best->fits())
        return elide(p, floor);
    double lo = floor;
    double hi = design;
    while (hi - lo > kSizeStep) {
        const double mid = (lo + hi) / 2;
        if (Layout l = at(mid, kMostCondensed); l->fits()) {
            lo = mid;
            best = std::move(l);
        } else {
            hi = mid;
        }
    }
    return widest(p, std::move(best));
}

QString choiceKey(const QRPrimitive &p)
{
    const int style = int(p.font.Bold) | int(p.font.Italic) << 1 | int(p.font.Underline) << 2
        | int(p.rightToLeft) << 3 | int(p.wordWrap) << 4 | int(p.alignment) << 5;
    const QChar separator(0);
    return p.font.Name + separator + QString::number(p.font.Size, 'g', 17) + separator + QString::number(style)
        + separator + QString::number(p.box.width(), 'g', 17) + separator
        + QString::number(p.box.height(), 'g', 17) + separator + p.text;
}

// What the search chose for a text in a box of a size. The same text in the same box
// fits the same way on every page and every device, so a repaint lays it out once.
struct Choice
{
    QString text;
    double points = 0;
    double condense = 1;
    bool anywhere = false;
    bool elided = false;
};

Layout choose(const QRPrimitive &p, const QString &key)
{
    constexpr qsizetype kMostChoices = 4096;
    thread_local QHash<QString, Choice> choices;
    if (const auto it = choices.constFind(key); it != choices.constEnd()) {
        Layout l = attempt(p, it->text, it->points, it->condense, it->anywhere);
        l->elided = it->elided;
        return l;
    }
    Layout l = search(p);
    if (choices.size() >= kMostChoices)
        choices.clear();
    choices.insert(key, {l->text->text(), l->points, l->condense, l->anywhere, l->elided});
    return l;
}

// The laid-out text itself, kept for the next paint of the same text in the same place
// (a preview repaints, the same report is previewed again): shaping is most of the cost
// of painting a page. Fewer are kept than choices, as each holds its glyphs.
std::shared_ptr<const QRFittedText::Layout> fit(const QRPrimitive &p)
{
    constexpr qsizetype kMostLayouts = 1024;
    thread_local QHash<QString, std::shared_ptr<const QRFittedText::Layout>> layouts;
    const QString key = choiceKey(p);
    const QString placed = key + QChar(0) + QString::number(p.box.x(), 'g', 17) + QChar(0)
        + QString::number(p.box.y(), 'g', 17);
    if (const auto it = layouts.constFind(placed); it != layouts.constEnd())
        return *it;
    std::shared_ptr<const QRFittedText::Layout> l = choose(p, key);
    if (layouts.size() >= kMostLayouts)
        layouts.clear();
    layouts.insert(placed, l);
    return l;
}

// Where the first line's top stands below the box's top, in layout units.
double verticalOffset(const QRFittedText::Layout &l)
{
    // A single line stands on the baseline of the item's own size, level with the texts
    // beside it, however small it was set; several lines start at the top.
    const double baseline = l.kept == 1 ? homeBaseline(fontAt(l.item, l.item.Size), l.box.height())
                                        : -referenceOf(l.font).ink.top;
    double dy = baseline - l.line(0).ascent();
    // The ink stays inside the box as far as it goes; its top wins.
    if (!l.ink.empty) {
        if (l.ink.bottom + dy > l.box.height())
            dy = l.box.height() - l.ink.bottom;
        if (l.ink.top + dy < 0)
            dy = -l.ink.top;
    }
    return dy;
}

} // namespace

QRFittedText::QRFittedText(const QRPrimitive &p) : layout_(fit(p)) {}

QRFittedText::~QRFittedText() = default;

double QRFittedText::pointSize() const { return layout_->points; }

double QRFittedText::condense() const { return layout_->condense; }

bool QRFittedText::elided() const { return layout_->elided; }

QStringList QRFittedText::lines() const
{
    QStringList out;
    for (int i = 0; i < layout_->kept; ++i) {
        const QTextLine line = layout_->line(i);
        out << layout_->text->text().mid(line.textStart(), line.textLength());
    }
    return out;
}

void QRFittedText::draw(QPainter &painter) const
{
    const std::shared_ptr<const Layout> &l = layout_;
    if (l->kept == 0)
        return;
    const double dy = verticalOffset(*l);
    painter.save();
    painter.translate(l->box.topLeft());
    painter.scale(l->condense, 1);
    for (int i = 0; i < l->kept; ++i)
        l->line(i).draw(&painter, QPointF(0, dy));
    painter.restore();
}
