// The memory pairs game through its real screen: real clicks on the cards,
// the pixels of the game view, and a clock the test moves.

#define QTEST_QPA_MOUSE_HANDLING

#include "common/widget/common_widget.h"
#include "fine_stimulation_fixture.h"
#include "games/fine_stimulation/memory_match/memory_match_widget.h"
#include "games/kit/firework_component.h"

#include <QtTest>

using memory_match::CardPtr;
using memory_match::MemoryCard;
using memory_match::MemoryMatchGame;
using memory_match::MemoryMatchWidget;

namespace {

// Checks the memory pairs game through a fixture derived from finetest::Played, which starts the
// widget, moves the test clock with advance, taps cards at their centres through the window and
// reads back drawn margin pixels and the countdown and elapsed labels. Each test slot builds its
// own Played and asserts game state, sounds, result cards and colours at exact millisecond
// boundaries. Cards are addressed by index into game().cards, and the helpers loop over 0..15, so
// they rely on a 16-card deck. Colours are compared exactly, or through near for the blended
// tints.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlue = MemoryCard::kBack;
// Half red over the white face, half green over it.
constexpr QRgb kRedOnWhite = 0xFFFAA19B;
constexpr QRgb kGreenOnWhite = 0xFFA6D7A8;

// Compares only red, green and blue, each within 2, and ignores alpha, so a blended tint that
// lands a step off from the constant still passes.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
           std::abs(qBlue(a) - qBlue(b)) <= 2;
}

struct Played : finetest::Played<MemoryMatchWidget> {
    // Succeeds only when the base start succeeds and the game has entered its memorising preview.
    bool start() { return finetest::Played<MemoryMatchWidget>::start() && game().isPreview; }
    // Starts and lets the ten seconds of memorising run out.
    bool play()
    {
        if (!start())
            return false;
        // After the 10,000 ms preview the cards must accept flips and the preview must be over.
        advance(10'000);
        return game().canFlip && !game().isPreview;
    }
    CardPtr card(int i) const { return game().cards.at(i); }
    QPointF centreOf(int i) const
    {
        const MemoryCard& c = *card(i);
        // The centre is the position plus half the size, so a card at x 362.5 with size 111 is
        // tapped at x 418.
        return {c.position().x() + c.size().x() / 2, c.position().y() + c.size().y() / 2};
    }
    // The click goes through the window's canvas, so the game's own hit testing decides which card
    // it reaches.
    void tap(int i) { window.clickCanvas(centreOf(i)); }
    int partnerOf(int i) const
    {
        // Returns the first other index with the same picture path, or -1 if there is none.
        for (int j = 0; j < 16; ++j)
            if (j != i && card(j)->imagePath == card(i)->imagePath)
                return j;
        return -1;
    }
    int strangerOf(int i) const
    {
        // Index i itself can never match because its path equals its own, so this returns the
        // lowest index of a different picture, or -1.
        for (int j = 0; j < 16; ++j)
            if (card(j)->imagePath != card(i)->imagePath)
                return j;
        return -1;
    }
    // The cards, one of each pair not yet found.
    std::vector<int> pairsLeft() const
    {
        // Only the lowest index of each unmatched picture is kept, in index order, so the vector
        // has one entry per pair still to find.
        std::vector<int> firsts;
        QStringList seen;
        for (int i = 0; i < 16; ++i)
            if (!card(i)->isMatched && !seen.contains(card(i)->imagePath)) {
                seen << card(i)->imagePath;
                firsts.push_back(i);
            }
        return firsts;
    }
    void findPair(int i)
    {
        tap(i);
        tap(partnerOf(i));
        // Waiting kMatchMs lets the match be judged before the caller taps again.
        advance(MemoryMatchGame::kMatchMs);
    }
    // A pixel of the card's white or blue margin, left of its picture, as drawn on screen.
    QRgb marginPixel(int i)
    {
        // A frame is drawn first so the grab shows the game's latest state.
        window.frame();
        const QImage shot = screen->gameView()->grab().toImage();
        const MemoryCard& c = *card(i);
        // Samples 5% in from the card's left edge at half its height; for a 111 px card that is
        // 5.55 px in.
        const QPointF at(c.position().x() + 0.05 * c.size().x(), c.position().y() + 0.5 * c.size().y());
        return shot.pixel(at.toPoint());
    }
    QString countdownLine() const
    {
        // An empty string stands for a hidden label, so tests assert hiding with QString().
        return screen->countdownText()->isVisible() ? screen->countdownText()->text() : QString();
    }
    QString elapsedLine() const
    {
        return screen->elapsedText()->isVisible() ? screen->elapsedText()->text() : QString();
    }
};

} // namespace

// Each slot makes a fresh Played, but MemoryMatchGame::cardSize and spacing are static and carry
// over between openings within one run.
class TestMemoryPairs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // First: the grid of an opening depends on the openings before it in the run.
    void eachOpeningSizesItsGridFromTheGapTheLastOneLeft()
    {
        // Slot order matters: the expected sizes belong to the first and the second opening of the
        // run.
        struct Layout {
            double cardSize, spacing;
        };
        for (const Layout& expected : {Layout{111, 37}, Layout{98.25, 32.75}}) {
            Played played;
            QVERIFY(played.open());
            QCOMPARE(MemoryMatchGame::cardSize, expected.cardSize);
            QCOMPARE(MemoryMatchGame::spacing, expected.spacing);
            // Four cards and three gaps: for 111 and 37 that is 4 × 148 − 37 = 555, so the grid
            // starts at x (1280 − 555) / 2 = 362.5 and y (720 − 555) / 2 = 82.5.
            const double extent = 4 * (expected.cardSize + expected.spacing) - expected.spacing;
            QCOMPARE(played.game().cards.size(), size_t(16));
            for (int i = 0; i < 16; ++i) {
                const double x = (1280 - extent) / 2 + (i % 4) * (expected.cardSize + expected.spacing);
                const double y = (720 - extent) / 2 + (i / 4) * (expected.cardSize + expected.spacing);
                QCOMPARE(played.card(i)->position().x(), x);
                QCOMPARE(played.card(i)->position().y(), y);
                QCOMPARE(played.card(i)->size().x(), expected.cardSize);
                QCOMPARE(played.card(i)->size().y(), expected.cardSize);
                // Before a game starts, no card has a picture.
                QVERIFY(played.card(i)->imagePath.isEmpty());
            }
            // A face-down card shows the blue back in its margin.
            QCOMPARE(played.marginPixel(0), kBlue);
            // A new game of the same opening keeps the sizes.
            QVERIFY(played.pressSlot(QStringLiteral("开始训练")));
            QCOMPARE(played.card(15)->size().x(), expected.cardSize);
            QCOMPARE(MemoryMatchGame::spacing, expected.spacing);
        }
    }

    void theCardsShowTheirFruitsForTenSecondsThenTurnDown()
    {
        Played played;
        QVERIFY(played.start());
        QStringList deck;
        for (const CardPtr& card : played.game().cards) {
            deck << card->imagePath;
            // During the preview every card is face up with its image loaded; QVERIFY2 prints the
            // path of a card whose image failed.
            QVERIFY(card->isFlipped);
            QVERIFY2(!card->image.isNull(), qPrintable(card->imagePath));
        }
        // The deck uses exactly the pictures of kPictures, and the next loop checks each appears
        // twice.
        QCOMPARE(QSet<QString>(deck.begin(), deck.end()),
                 QSet<QString>(MemoryMatchGame::kPictures.begin(), MemoryMatchGame::kPictures.end()));
        for (const QString& picture : MemoryMatchGame::kPictures)
            QCOMPARE(deck.count(picture), 2);
        QCOMPARE(played.marginPixel(0), kWhite);
        QCOMPARE(played.countdownLine(), QStringLiteral("记忆时间：00:10"));
        QCOMPARE(played.elapsedLine(), QString());

        // Taps change nothing while the fruits are shown.
        played.tap(0);
        // A tap during the preview selects no card.
        QVERIFY(!played.game().firstCard);
        played.advance(3000);
        QCOMPARE(played.countdownLine(), QStringLiteral("记忆时间：00:07"));
        // After 3000 + 6999 = 9999 ms the preview is still on; the next millisecond ends it and
        // turns every card down.
        played.advance(6999);
        QVERIFY(played.game().isPreview);
        QCOMPARE(played.marginPixel(5), kWhite);
        played.advance(1);
        QVERIFY(!played.game().isPreview);
        QCOMPARE(played.countdownLine(), QStringLiteral("记忆时间：00:00"));
        for (int i = 0; i < 16; ++i)
            QVERIFY(!played.card(i)->isFlipped);
        QCOMPARE(played.marginPixel(5), kBlue);

        // The first second of play takes the countdown away and shows the time played.
        played.advance(1000);
        QCOMPARE(played.countdownLine(), QString());
        QCOMPARE(played.elapsedLine(), QStringLiteral("用时：00:01"));
        played.advance(64'000);
        QCOMPARE(played.elapsedLine(), QStringLiteral("用时：01:05"));
    }

    void aPairIsTintedAndThenJudged_data()
    {
        // Per row: whether the pair matches, its tint colour, when the tint clears and when the
        // pair is judged; a mismatch stays tinted 800 ms and turns down at 1000 ms, a match does
        // both at 500 ms.
        QTest::addColumn<bool>("match");
        QTest::addColumn<uint>("tint");
        QTest::addColumn<int>("tintMs");
        QTest::addColumn<int>("judgedMs");
        QTest::newRow("mismatch") << false << uint(kRedOnWhite) << 800 << 1000;
        QTest::newRow("match") << true << uint(kGreenOnWhite) << 500 << 500;
    }
    void aPairIsTintedAndThenJudged()
    {
        QFETCH(bool, match);
        QFETCH(uint, tint);
        QFETCH(int, tintMs);
        QFETCH(int, judgedMs);
        Played played;
        QVERIFY(played.play());
        const int first = 0;
        // Card 0 is paired either with its partner or with the lowest index of a different
        // picture.
        const int second = match ? played.partnerOf(first) : played.strangerOf(first);
        played.tap(first);
        // One tap selects the card and turns it face up without counting a move.
        QCOMPARE(played.game().firstCard, played.card(first));
        QCOMPARE(played.game().moves, 0);
        QCOMPARE(played.marginPixel(first), kWhite);
        // The same card again does nothing.
        played.tap(first);
        QCOMPARE(played.game().moves, 0);

        played.tap(second);
        // The second card counts one move, locks further flips and plays the verdict sound at
        // once, before any judgement delay.
        QCOMPARE(played.game().moves, 1);
        QVERIFY(!played.game().canFlip);
        QCOMPARE(played.window.sound.played,
                 QStringList{match ? QStringLiteral("success") : QStringLiteral("failed")});
        // Both cards carry the tint; near absorbs the blending of the colour over the white face.
        QVERIFY(near(played.marginPixel(first), tint));
        QVERIFY(near(played.marginPixel(second), tint));
        // A frame is drawn first so the bursts are among the game's children; a match gives one
        // 100 × 100 burst per card, a mismatch none.
        played.window.frame();
        int bursts = 0;
        for (int i = 0; i < played.game().children().size(); ++i)
            if (auto* burst = dynamic_cast<FireworkEffect*>(&played.game().children().at(i))) {
                ++bursts;
                QCOMPARE(burst->size().x(), 100.0);
                QCOMPARE(burst->size().y(), 100.0);
            }
        QCOMPARE(bursts, match ? 2 : 0);

        // A third card waits for the judgement.
        const int third = played.pairsLeft().back();
        played.tap(third);
        QVERIFY(!played.card(third)->isFlipped);

        // One millisecond before tintMs the tint is still drawn; at tintMs both highlights clear.
        played.advance(tintMs - 1);
        QVERIFY(near(played.marginPixel(first), tint));
        played.advance(1);
        QVERIFY(!played.card(first)->isHighlighted && !played.card(second)->isHighlighted);
        if (!match) {
            // A mismatch shows white faces after the tint until judgedMs, then both cards turn
            // back to blue and nothing scores.
            QCOMPARE(played.marginPixel(first), kWhite);
            played.advance(judgedMs - tintMs - 1);
            QVERIFY(played.card(first)->isFlipped && played.card(second)->isFlipped);
            played.advance(1);
            QCOMPARE(played.marginPixel(first), kBlue);
            QCOMPARE(played.marginPixel(second), kBlue);
            QCOMPARE(played.game().score, 0);
        } else {
            // A match marks both cards found and scores one.
            QVERIFY(played.card(first)->isMatched && played.card(second)->isMatched);
            QCOMPARE(played.game().score, 1);
            // A found pair is gone: nothing of it is drawn, and its place takes no taps.
            QImage alone(200, 200, QImage::Format_ARGB32_Premultiplied);
            alone.fill(Qt::transparent);
            QPainter painter(&alone);
            played.card(first)->render(painter);
            painter.end();
            QCOMPARE(alone.pixel(50, 50), 0u);
            played.tap(first);
            QVERIFY(!played.game().firstCard);
        }
        // Either way, flips unlock and no card stays selected.
        QVERIFY(played.game().canFlip);
        QVERIFY(!played.game().firstCard);
    }

    void theResultCardComesHalfASecondAfterTheEighthPair()
    {
        Played played;
        QVERIFY(played.play());
        // The 2300 ms waited here are part of the time played.
        played.advance(2300);
        std::vector<int> pairs = played.pairsLeft();
        QCOMPARE(pairs.size(), size_t(8));
        for (int i = 0; i < 7; ++i)
            played.findPair(pairs[i]);
        QCOMPARE(played.game().score, 7);
        played.tap(pairs[7]);
        played.tap(played.partnerOf(pairs[7]));
        // The result card must not appear at 499 ms after the eighth pair, only at 500 ms.
        played.advance(499);
        QVERIFY(!played.window.slotCard());
        played.advance(1);
        QVERIFY(played.window.slotCard());
        QCOMPARE(played.window.slotCard()->title(), QStringLiteral("你真棒！"));
        QCOMPARE(*played.window.slotCard()->message(), QStringLiteral("你找到了所有匹配"));
        QCOMPARE(played.window.slotButtons(), QStringList{QStringLiteral("再来一局")});
        QCOMPARE(played.game().moves, 8);
        // The expected 6300 ms is the 2300 ms waited, plus seven findPair waits, plus the last 500
        // ms.
        QCOMPARE(played.game().elapsedMs, qint64(6300));
        // The time played is the one of the last second counted.
        QCOMPARE(played.elapsedLine(), QStringLiteral("用时：00:06"));
        // After the end the elapsed line is frozen: 5000 more ms leave it at 00:06.
        played.advance(5000);
        QCOMPARE(played.elapsedLine(), QStringLiteral("用时：00:06"));

        // Playing again returns to the preview with the score reset and a fresh 10-second
        // countdown.
        QVERIFY(played.pressSlot(QStringLiteral("再来一局")));
        QVERIFY(played.game().isPreview);
        QCOMPARE(played.game().score, 0);
        QCOMPARE(played.countdownLine(), QStringLiteral("记忆时间：00:10"));
    }

    void theInstructionsPauseOnlyAGameInProgress()
    {
        Played played;
        QVERIFY(played.start());
        // Help opened 3 s into the preview pauses it: 5000 ms later the countdown still reads 7.
        played.advance(3000);
        kittest::clickCentreOf(played.screen->helpButton());
        QCOMPARE(played.window.slotButtons(), (QStringList{QStringLiteral("重新开始"), QStringLiteral("继续训练")}));
        played.advance(5000);
        QCOMPARE(played.game().countdown, 7);
        QVERIFY(played.pressSlot(QStringLiteral("继续训练")));
        // After resuming, 6999 ms keeps the preview and the 7000th ends it, so the paused time was
        // not counted.
        played.advance(6999);
        QVERIFY(played.game().isPreview);
        played.advance(1);
        QVERIFY(!played.game().isPreview);

        // Playing, with no pair found yet: not paused, and only a new start is offered.
        kittest::clickCentreOf(played.screen->helpButton());
        // While playing with no pair found, help does not pause; the elapsed line keeps counting
        // during its 2000 ms.
        QCOMPARE(played.window.slotButtons(), QStringList{QStringLiteral("开始训练")});
        QVERIFY(!played.game().isPaused);
        played.advance(2000);
        QCOMPARE(played.elapsedLine(), QStringLiteral("用时：00:02"));
        auto before = played.game().cards;
        QVERIFY(played.pressSlot(QStringLiteral("开始训练")));
        QVERIFY(played.game().isPreview);
        // A new start deals new card objects, compared here by pointer.
        QVERIFY(played.game().cards.front() != before.front());

        // With a pair found it pauses; "重新开始" deals a fresh deck.
        played.advance(10'000);
        played.findPair(played.pairsLeft().front());
        kittest::clickCentreOf(played.screen->helpButton());
        QVERIFY(played.game().isPaused);
        played.advance(3000);
        // The 3000 ms spent paused add nothing to the time played.
        QCOMPARE(played.elapsedLine(), QStringLiteral("用时：00:00"));
        before = played.game().cards;
        QVERIFY(played.pressSlot(QStringLiteral("重新开始")));
        QCOMPARE(played.game().cards.size(), size_t(16));
        // None of the old card pointers may remain in the newly dealt deck.
        for (const CardPtr& card : before)
            QVERIFY(std::find(played.game().cards.begin(), played.game().cards.end(), card) ==
                    played.game().cards.end());
        QCOMPARE(played.game().countdown, 10);
        QVERIFY(played.game().isPreview && !played.game().isPaused);
    }

    void aNewGameDropsTheJudgementStillPending()
    {
        Played played;
        QVERIFY(played.play());
        const int first = played.pairsLeft().front();
        played.tap(first);
        played.tap(played.partnerOf(first));
        // The new game starts 200 ms into a match's pending judgement, and 400 ms later, past when
        // it would have landed, nothing has scored.
        played.advance(200);
        kittest::clickCentreOf(played.screen->helpButton());
        QVERIFY(played.pressSlot(QStringLiteral("开始训练")));
        played.advance(400);
        QCOMPARE(played.game().score, 0);
        // Flips are locked only because the new game is in its preview.
        QVERIFY(!played.game().canFlip);
        QVERIFY(played.game().isPreview);

        played.advance(10'000);
        std::vector<int> pairs = played.pairsLeft();
        // All eight pairs are still unfound, so the dropped judgement marked no card.
        QCOMPARE(pairs.size(), size_t(8));
        for (int i = 0; i < 7; ++i)
            played.findPair(pairs[i]);
        // Seven pairs plus a wait bring no result card; only the eighth does, so the dropped match
        // counted toward nothing.
        played.advance(1000);
        QVERIFY(!played.window.slotCard());
        played.findPair(pairs[7]);
        QVERIFY(played.window.slotCard());
        QCOMPARE(played.game().score, 8);
    }

    void nothingRunsAfterTheScreenCloses()
    {
        Played played;
        QVERIFY(played.play());
        played.tap(0);
        played.tap(played.strangerOf(0));
        // A mismatch leaves more than one timer waiting.
        QVERIFY(played.game().timers().pending() > 1);
        // The weak pointer watches whether the card outlives the game.
        std::weak_ptr<MemoryCard> card = played.card(0);
        {
            // Kept beyond its screen, the game has nothing left to run.
            const auto game = std::static_pointer_cast<MemoryMatchGame>(played.screen->gameView()->gamePtr());
            delete played.screen.data();
            QCOMPARE(game->timers().pending(), 0);
            game->timers().advance(5000);
            played.window.advanceClock(5000);
            QVERIFY(played.window.sound.played.size() == 1);
        }
        // The test expects the card to be freed once the last game pointer leaves the block.
        QVERIFY(card.expired());
    }

    void aPictureThatFailsStillMatchesByItsPath()
    {
        // The path does not load, so the card has a null image, yet face up it still draws a white
        // face at its centre.
        MemoryCard broken(QStringLiteral("assets/fruit/missing.png"), pyrix::Vec2(0, 0), pyrix::Vec2(100, 100));
        QVERIFY(broken.image.isNull());
        broken.flip();
        QImage face(100, 100, QImage::Format_ARGB32_Premultiplied);
        face.fill(Qt::transparent);
        QPainter painter(&face);
        broken.render(painter);
        painter.end();
        QCOMPARE(face.pixel(50, 50), kWhite);

        Played played;
        QVERIFY(played.play());
        // Both cards of the first picture lose their images, but matching compares imagePath, so
        // the pair still scores.
        for (int i = 0; i < 16; ++i)
            if (played.card(i)->imagePath == MemoryMatchGame::kPictures.front())
                played.card(i)->image = QImage();
        int first = 0;
        while (played.card(first)->imagePath != MemoryMatchGame::kPictures.front())
            ++first;
        played.findPair(first);
        QCOMPARE(played.game().score, 1);
    }
};

QTEST_MAIN(TestMemoryPairs)
#include "test_memory_pairs.moc"
