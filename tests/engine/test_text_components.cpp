/*
 * Checks the text engine against Qt's own text layout. Component sizes and boxes are compared with
 * QFontMetricsF, and LineMetrics arithmetic and printing are checked. Other tests cover the
 * first-in-first-out MemoryCache behind TextPaint, when a component lays its text out again and
 * tells its size listeners, and drawing, compared pixel by pixel with a reference drawn through
 * QTextLayout. Each test builds its own paint or component, so no state passes between tests. The
 * last test checks that CJK text finds a glyph for every character and puts ink in each
 * character's cell.
 */
#include "canvas_fixture.h"
#include "engine/text/line_metrics.h"
#include "engine/text/memory_cache.h"
#include "engine/text/text_component.h"
#include "engine/text/text_paint.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <cmath>

using namespace enginetest;
using namespace pyrix;

namespace {
// Background of every canvas, and the colour passed to inkBounds as the one to look past.
constexpr QRgb white = 0xFFFFFFFF;

// Black text style; the tests vary only its size and weight.
TextStyle blackText(double size = 24, int weight = 400)
{
    TextStyle style;
    style.color = Qt::black;
    style.fontSize = size;
    style.fontWeight = weight;
    return style;
}

// Reaches the laid-out text behind an element; the reference dynamic_cast throws std::bad_cast if
// the element is another kind, which fails the test.
const TextPainter& painterOf(const InlineTextElement& element)
{
    return *dynamic_cast<const TextPainterTextElement&>(element).painter();
}

// The same text drawn straight through Qt's layout with its box's top-left at topLeft.
QImage referenceDrawing(const QString& text, const TextStyle& style, QPointF topLeft, QSize canvasSize)
{
    QTextLayout layout(text, style.toFont());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // A width of 1e6 keeps the whole string on one unbroken line.
    line.setLineWidth(1e6);
    layout.endLayout();
    QImage image = blankCanvas(canvasSize.width(), canvasSize.height(), white);
    QPainter painter(&image);
    painter.setPen(style.color);
    // The line sits at the layout's origin, so topLeft becomes the top-left of the line box.
    layout.draw(&painter, topLeft);
    return image;
}
} // namespace

class TestTextComponents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizeIsWidthByAscentPlusDescent()
    {
        const TextStyle style = blackText(20, 700);
        auto text = std::make_shared<TextComponent>("Score 120", std::make_shared<TextPaint>(style), Vec2(5, 5));
        const QFontMetricsF metrics(style.toFont());
        // Width is the horizontal advance and height is ascent plus descent, within 0.01 px to
        // allow for floating rounding.
        QVERIFY(std::abs(text->size().x() - metrics.horizontalAdvance("Score 120")) < 0.01);
        QVERIFY(std::abs(text->size().y() - (metrics.ascent() + metrics.descent())) < 0.01);

        const LineMetrics& box = text->textElement().metrics();
        QCOMPARE(box.left(), 0.0);
        QCOMPARE(box.top(), 0.0); // moved down by its ascent, so its top is at local y = 0
        // With its top at 0, the baseline lies one ascent below it.
        QCOMPARE(box.baseline(), box.ascent());
        QVERIFY(std::abs(box.ascent() - metrics.ascent()) < 0.01);
        QCOMPARE(box.size(), Vec2(box.width(), box.height()));
    }

    void lineMetricsText()
    {
        // Arguments in the order the string prints them: left 0, baseline 0, width 52.5, ascent
        // 18, descent 4.25.
        LineMetrics metrics(0, 0, 52.5, 18, 4.25);
        metrics.translate(3, 18);
        QCOMPARE(metrics.toString(),
                 QString("LineMetrics(left: 3.0, baseline: 18.0, width: 52.5, ascent: 18.0, descent: 4.25)"));
        // Top is baseline minus ascent, 18 − 18 = 0; height is ascent plus descent, 18 + 4.25 =
        // 22.25.
        QCOMPARE(metrics.top(), 0.0);
        QCOMPARE(metrics.height(), 22.25);
    }

    void cacheKeepsTheTenTextsAddedLast()
    {
        TextPaint paint(blackText());
        std::vector<std::unique_ptr<InlineTextElement>> first;
        // Eleven texts go into a cache that holds ten, so the eleventh evicts the first.
        for (int i = 1; i <= 11; ++i) {
            first.push_back(paint.format(QStringLiteral("text %1").arg(i)));
        }
        QCOMPARE(paint.cache().size(), 10);
        QVERIFY(!paint.cache().containsKey("text 1"));

        // The tenth is still laid out; the first was evicted and is laid out anew.
        const auto tenth = paint.format("text 10");
        // The same painter object shows that the cached layout was reused, not rebuilt.
        QCOMPARE(&painterOf(*tenth), &painterOf(*first[9]));
        const auto again = paint.format("text 1");
        QVERIFY(&painterOf(*again) != &painterOf(*first[0]));
        // Adding it pushed out the oldest one left, the second.
        QVERIFY(!paint.cache().containsKey("text 2"));
        QVERIFY(paint.cache().containsKey("text 1"));

        // Elements share a laid-out text but each has its own box.
        again->translate(10, 0);
        // A fresh element from the cache starts at left 0, even though another element sharing its
        // layout was moved.
        QCOMPARE(paint.format("text 1")->metrics().left(), 0.0);
    }

    void memoryCacheIsFirstInFirstOut()
    {
        MemoryCache<QString, int> cache(3);
        cache.setValue("a", 1);
        cache.setValue("b", 2);
        cache.setValue("c", 3);
        // Updating a present key keeps its insertion slot, so adding d next evicts a, the oldest
        // inserted; a least-recently-used cache would evict b instead.
        cache.setValue("a", 10); // present: updated, keeps its place
        QCOMPARE(cache.getValue("a"), std::optional<int>(10));
        cache.setValue("d", 4);
        QVERIFY(!cache.containsKey("a"));
        QCOMPARE(cache.getValue("b"), std::optional<int>(2));
        QCOMPARE(cache.size(), 3);
        // A missing key yields an empty optional, not a default int.
        QCOMPARE(cache.getValue("zz"), std::optional<int>());
    }

    void equalTextKeepsItsLayout()
    {
        auto text = std::make_shared<TextComponent>("abc", std::make_shared<TextPaint>(blackText()));
        int sizeChanges = 0;
        text->size().addListener([&] { ++sizeChanges; });
        const InlineTextElement* element = &text->textElement();
        const Vec2 size = text->size();
        // Setting equal text keeps the same element and fires no size listener.
        text->setText("abc");
        QCOMPARE(&text->textElement(), element);
        QCOMPARE(text->size(), size);
        QCOMPARE(sizeChanges, 0);

        // Empty text has width 0 but keeps the font's ascent plus descent as its height, and the
        // change is reported once.
        text->setText("");
        QCOMPARE(text->size().x(), 0.0);
        QCOMPARE(text->size().y(), size.y());
        QCOMPARE(sizeChanges, 1);
    }

    void newRendererLaysTheTextOutAgain()
    {
        auto text = std::make_shared<TextComponent>("+10", std::make_shared<TextPaint>(blackText(12)));
        const Vec2 small = text->size();
        int sizeChanges = 0;
        text->size().addListener([&] { ++sizeChanges; });
        // Going from 12 px to 36 px triples the font, so both sides more than double; the swap
        // reports a single size change.
        text->setTextRenderer(std::make_shared<TextPaint>(blackText(36)));
        QVERIFY(text->size().x() > 2 * small.x());
        QVERIFY(text->size().y() > 2 * small.y());
        QCOMPARE(sizeChanges, 1);
    }

    void drawsWithTheBoxAtItsPosition()
    {
        const TextStyle style = blackText(20);
        auto text = std::make_shared<TextComponent>("Hello", std::make_shared<TextPaint>(style), Vec2(10, 20));
        QImage image = blankCanvas(120, 60, white);
        {
            QPainter painter(&image);
            text->renderTree(painter);
        }
        // Equality with Qt's own drawing at (10, 20) shows that the component draws its box's
        // top-left at its position.
        const QImage expected = referenceDrawing("Hello", style, QPointF(10, 20), image.size());
        QCOMPARE(image, expected);
        const QRect ink = inkBounds(image, white);
        QVERIFY(!ink.isEmpty());
        // All ink falls inside the component's box at its position.
        QVERIFY(QRectF(10, 20, text->size().x(), text->size().y()).contains(QRectF(ink)));
    }

    void rendersCentredOnAPoint()
    {
        const TextStyle style = blackText(20, 700);
        TextPaint paint(style);
        QImage image = blankCanvas(200, 100, white);
        {
            QPainter painter(&image);
            // Anchor::center puts the box's centre on (100, 50).
            paint.render(painter, "Miss!", Vec2(100, 50), Anchor::center);
        }
        const auto element = paint.format("Miss!");
        const LineMetrics& box = element->metrics();
        // For a box of width w and height h, the matching top-left is (100 − w/2, 50 − h/2).
        const QImage expected = referenceDrawing(
            "Miss!", style, QPointF(100 - box.width() / 2, 50 - box.height() / 2), image.size());
        QCOMPARE(image, expected);
        // The ink sits about the centre.
        const QRect ink = inkBounds(image, white);
        // The check is loose, within 3 px across and 6 px down, because the line box is what gets
        // centred, not the glyphs.
        QVERIFY(std::abs(ink.center().x() - 100) <= 3);
        QVERIFY(std::abs(ink.center().y() - 50) <= 6);
    }

    void chineseTextUsesTheCjkFont()
    {
        const QString message = QStringLiteral("呀，差一点！");
        auto paint = std::make_shared<TextPaint>(blackText(20, 700));
        auto text = std::make_shared<TextComponent>(message, paint, Vec2(10, 10));

        // Every glyph comes from a font that has it: no empty boxes.
        const QList<QGlyphRun> runs = painterOf(text->textElement()).layout().glyphRuns();
        QVERIFY(!runs.isEmpty());
        int glyphs = 0;
        for (const QGlyphRun& run : runs) {
            for (const quint32 index : run.glyphIndexes()) {
                // Glyph index 0 is a font's missing glyph, drawn as an empty box; the failure
                // message names the run's font family.
                QVERIFY2(index != 0, qPrintable(run.rawFont().familyName()));
                ++glyphs;
            }
        }
        // One glyph per character of the six-character message.
        QCOMPARE(glyphs, message.size());
        for (const QChar c : message) {
            bool supported = false;
            for (const QGlyphRun& run : runs) {
                // At least one run's font must support each character.
                supported = supported || run.rawFont().supportsCharacter(c);
            }
            QVERIFY2(supported, qPrintable(QString(c)));
        }

        // Six full-width characters of a 20 px font.
        QVERIFY(text->size().x() > 6 * 16);
        QVERIFY(text->size().y() >= 20);

        QImage image = blankCanvas(160, 50, white);
        {
            QPainter painter(&image);
            text->renderTree(painter);
        }
        // Ink in each character's cell.
        const double cell = text->size().x() / message.size();
        // Cells split the width evenly: for a width of 120, each of the six cells is 20 px wide
        // and starts at x = 10 + 20i.
        for (int i = 0; i < message.size(); ++i) {
            const QRect cellRect(int(10 + i * cell), 10, int(cell), int(text->size().y()));
            // A failure names the character whose cell has no ink.
            QVERIFY2(!inkBounds(image.copy(cellRect), white).isEmpty(), qPrintable(QString(message[i])));
        }
        // Kept for looking at: the test's own home folder.
        image.save(QDir::home().filePath("cjk_text.png"));
    }
};

QTEST_MAIN(TestTextComponents)
#include "test_text_components.moc"
