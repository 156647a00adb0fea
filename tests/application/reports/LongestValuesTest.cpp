// Both reports with the longest values their fields hold: every word reaches the paper,
// or an ellipsis shows where some did not, and no ink leaves its box.
#include "tests/support/InkQueries.h"
#include "tests/application/reports/LayoutFixture.h"
#include "tests/support/LongestValues.h"
#include "report/QRTextFit.h"
#include "stringtool/StringTool.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>

namespace {

constexpr double kInkPrecision = 0.15; // millimetres: the tolerance and a pixel at 10 per millimetre

class LongestValuesTest : public LayoutTest
{
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        LongestValues::fill(*tables, u("جانفي"));
        setAmount(LongestValues::kLongestWordsTotal);
        statement.QRLabel59->Caption = statement.QRLabel60->Caption = QStringLiteral("99999.99");
    }

    void setAmount(qint32 total)
    {
        statement.QRLabel62->Caption = StringTool::NumberToWords(total) + u(" دينار جزائري ");
    }

    static void expectInsideItsBox(const QRPrimitive &p)
    {
        const QRectF inked = inkOf(p, 10);
        EXPECT_GE(inked.top(), p.box.top() - kInkPrecision);
        EXPECT_LE(inked.bottom(), p.box.bottom() + kInkPrecision);
        EXPECT_GE(inked.left(), p.box.left() - kInkPrecision);
        EXPECT_LE(inked.right(), p.box.right() + kInkPrecision);
    }
};

TEST_F(LongestValuesTest, EveryWordIsOnThePageOrAnEllipsisShowsSomeAreNot)
{
    int texts = 0;
    int elided = 0;
    for (TQuickRep *report : {statement.QuickRep1, monthTable.QuickRep1}) {
        const QRPages pages = report->buildPages();
        for (const QRPage &page : pages.pages) {
            for (const QRPrimitive &p : page.items) {
                if (p.kind != QRPrimitive::Text)
                    continue;
                SCOPED_TRACE(p.text.toStdString());
                ++texts;
                const QRFittedText fitted(p);
                EXPECT_GE(fitted.pointSize(), qMin(p.font.Size, QRTextFit::kSmallestSize));
                EXPECT_GE(fitted.condense(), QRTextFit::kMostCondensed);
                const QString printed = fitted.lines().join(QString());
                if (fitted.elided()) {
                    ++elided;
                    EXPECT_EQ(fitted.pointSize(), QRTextFit::kSmallestSize); // only past the floor
                    ASSERT_TRUE(printed.endsWith(QRTextFit::kEllipsis));
                    EXPECT_TRUE(p.text.startsWith(printed.chopped(1)));
                } else {
                    EXPECT_EQ(printed, p.text); // every word, in order
                }
                expectInsideItsBox(p);
            }
        }
    }
    EXPECT_GT(texts, 100);
    // The person's names of 200 characters cannot be read in their boxes at any size
    // worth printing; the establishment name of 100 characters and the order's texts can.
    EXPECT_GT(elided, 0);
    const QRPage page = statement.QuickRep1->buildPages().pages[0];
    EXPECT_FALSE(QRFittedText(*printed(page, statement.QRDBText10, 10)).elided());
    const QRPages month = monthTable.QuickRep1->buildPages();
    for (const QRPrimitive &p : month.pages[0].items) {
        if (p.kind == QRPrimitive::Text) {
            EXPECT_FALSE(QRFittedText(p).elided()) << p.text.toStdString();
        }
    }
}

TEST_F(LongestValuesTest, TheAmountInWordsStaysInsideItsGreyBand)
{
    for (qint32 total : {LongestValues::kLongestWordsTotal, 1500, 0}) {
        SCOPED_TRACE(total);
        setAmount(total);
        const QRPage page = statement.QuickRep1->buildPages().pages[0];
        const QRPrimitive *words = printed(page, statement.QRLabel62, 10);
        ASSERT_NE(words, nullptr);
        const QRPrimitive &band = *(words - 1);
        ASSERT_TRUE(band.brush.Filled);
        const QRectF inked = inkOf(*words, 20);
        EXPECT_GE(inked.top(), band.box.top() - 0.1);
        EXPECT_LE(inked.bottom(), band.box.bottom() + 0.1);
        EXPECT_EQ(QRFittedText(*words).lines().join(QString()), words->text);
    }
}

// The Arabic letters of a word, without the marks and digits that stand beside it.
QString arabicLetters(const QString &word)
{
    QString letters;
    for (QChar c : word)
        if (c.unicode() >= 0x0600 && c.unicode() <= 0x06FF)
            letters += c;
    return letters;
}

// The words that pdftotext reads from a PDF, as letters (Arabic presentation forms
// brought back to their letters; direction marks dropped).
QSet<QString> wordsOf(const QString &pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) did not run";
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    QSet<QString> words;
    for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (const QString letters = arabicLetters(word); !letters.isEmpty())
            words.insert(letters);
    return words;
}

TEST_F(LongestValuesTest, ThePdfTextHoldsEveryPrintedWord)
{
    const QString pdf = dir.filePath(QStringLiteral("statement.pdf"));
    statement.QuickRep1->printToPdf(pdf);
    const QSet<QString> extracted = wordsOf(pdf);
    int checked = 0;
    const QRPages pages = statement.QuickRep1->buildPages();
    for (const QRPrimitive &p : pages.pages[0].items) {
        if (p.kind != QRPrimitive::Text || p.font.Color != Qt::black)
            continue;
        const QRFittedText fitted(p);
        QStringList words = fitted.lines().join(QString()).split(u' ', Qt::SkipEmptyParts);
        if (fitted.elided())
            words.removeLast(); // cut short by the ellipsis
        for (const QString &word : words) {
            const QString letters = arabicLetters(word);
            if (letters.isEmpty())
                continue;
            ++checked;
            EXPECT_TRUE(extracted.contains(letters)) << letters.toStdString() << " in " << p.text.toStdString();
        }
    }
    EXPECT_GT(checked, 250);
    // Words set with lam-alef ligatures, which a PDF's text layer can lose.
    for (const char *word : {"ولايــــــــــــــــة", "الأولى", "والآمر", "الاداري", "الإمضــــــــــــــــــــــــــــــــــــــــــاء"})
        EXPECT_TRUE(extracted.contains(u(word))) << word;
}

} // namespace
