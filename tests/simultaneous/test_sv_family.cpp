// The parts the simultaneous-perception games share: the timers a game owns,
// the pictures decoded once and drawn from tinted copies, the plain card and
// the hold button.

#define QTEST_QPA_MOUSE_HANDLING

#include "engine/rendering/color_filter.h"
#include "engine/widget/game_widget.h"
#include "games/binocular_vision/simultaneously_view/components/hold_button.h"
#include "games/binocular_vision/simultaneously_view/components/picture_sprite.h"
#include "games/binocular_vision/simultaneously_view/components/plain_card.h"
#include "games/kit/game_timers.h"
#include "support/hang_guard.h"
#include "support/window_click.h"

#include <QLabel>
#include <QPainter>
#include <QtTest>

using simultaneously_view::PictureFit;
using simultaneously_view::PictureSprite;

namespace {

// A game that keeps its timers the way the family's games do.
class TimedGame : public pyrix::PyrixGame {
public:
    // The game owns its timers, and callbacks scheduled on them capture test locals, so they must
    // not run once the game is gone.
    GameTimers timers;
    // Cancelling everything on removal is what keeps the delay and the tick in the first test from
    // running after the view is destroyed.
    void onRemove() override { timers.cancelAll(); }
};

// A 100 × 100 premultiplied ARGB image filled with opaque magenta by default, so any pixel a
// drawing changes stands out from the field.
QImage canvas(QColor background = QColor::fromRgba(0xFFFF00FF))
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    return image;
}

// A Paint with a source-in colour filter for `colour` and the given composition mode; the tests
// below expect pixels drawn through it to come out exactly `colour`.
pyrix::Paint tint(QRgb colour, QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver)
{
    pyrix::Paint paint;
    paint.setColorFilter(pyrix::ColorFilter::sourceIn(QColor::fromRgba(colour)));
    paint.setCompositionMode(mode);
    return paint;
}

// Counts pixels exactly equal to `colour`, with both bounds inclusive through bottom() and
// right(). A null area means the whole image: QRect(25, 20, 50, 50) scans x 25..74 and y 20..69,
// which is 2500 pixels.
int countOf(const QImage& image, QRgb colour, QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

} // namespace

class TestSvFamily : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The game is held by the test's shared_ptr, so it outlives the window; leaving the inner
    // block destroys the window and its GameWidget, and that removal runs TimedGame::onRemove. A
    // 400 ms delay and a 10 ms tick are both scheduled in game scope. Checking that nothing is
    // pending, and that neither callback runs after a 500 ms wait, shows that removal cancelled
    // both.
    void aRemovedGameRunsNeitherItsDelayNorItsTimer()
    {
        auto game = std::make_shared<TimedGame>();
        int delays = 0, ticks = 0;
        {
            QWidget window;
            window.resize(200, 200);
            auto* view = new pyrix::GameWidget(game, &window);
            view->resize(200, 200);
            window.show();
            // Timers are scheduled only once the view reports a render box, so they belong to a
            // game that is already shown.
            QTRY_VERIFY_WITH_TIMEOUT(view->renderBox() != nullptr, kittest::kHangGuardMs);
            game->timers.after(400, [&] { ++delays; }, GameTimers::Scope::game);
            game->timers.every(10, [&] { ++ticks; }, GameTimers::Scope::game);
            // At least one tick proves the game-scope timers really run on the event loop before
            // removal.
            QTRY_VERIFY_WITH_TIMEOUT(ticks >= 1, kittest::kHangGuardMs);
            // Resetting here means any tick counted from now on would have run after removal.
            ticks = 0;
        } // the view goes and removes the game, which the test still holds
        QCOMPARE(game->timers.pending(), 0);
        // 500 ms is past the 400 ms delay, so a delay that survived removal would have raised
        // `delays`.
        QTest::qWait(500);
        QCOMPARE(delays, 0);
        QCOMPARE(ticks, 0);
    }

    // Round-scoped work is expected to vanish on newRound, while game-scoped work keeps running.
    void aRestartDropsOnlyTheRoundsWork_data()
    {
        QTest::addColumn<GameTimers::Scope>("scope");
        QTest::addColumn<bool>("runsAfterRestart");
        QTest::newRow("tied to the round") << GameTimers::Scope::round << false;
        QTest::newRow("kept across rounds") << GameTimers::Scope::game << true;
    }
    void aRestartDropsOnlyTheRoundsWork()
    {
        QFETCH(GameTimers::Scope, scope);
        QFETCH(bool, runsAfterRestart);
        GameTimers timers;
        // With the manual clock, time moves only through advance(), so the 60 ms below are exact
        // rather than waited for.
        timers.useManualClock();
        int ran = 0, ticks = 0;
        timers.after(20, [&] { ++ran; }, scope);
        timers.every(5, [&] { ++ticks; }, scope);
        timers.newRound();
        // 60 ms covers the 20 ms delay once and the 5 ms tick many times, but only for work that
        // newRound did not drop.
        timers.advance(60);
        QCOMPARE(ran, runsAfterRestart ? 1 : 0);
        QCOMPARE(ticks > 0, runsAfterRestart);
    }

    void workThatCancelsEverythingWhileRunning()
    {
        GameTimers timers;
        int later = 0;
        // On its first run at 5 ms the repeating job cancels every timer, including itself and the
        // 40 ms delay, so after an 80 ms real wait nothing is left.
        timers.every(5, [&] { timers.cancelAll(); });
        timers.after(40, [&] { ++later; });
        QTest::qWait(80);
        QCOMPARE(later, 0);
        QCOMPARE(timers.pending(), 0);
    }

    void theManualClockRunsWorkInTheOrderItFallsDue()
    {
        GameTimers timers;
        timers.useManualClock();
        QStringList ran;
        timers.every(100, [&] { ran << QStringLiteral("tick"); });
        timers.after(150, [&] {
            ran << QStringLiteral("delay");
            // Scheduled from inside the run: due 10 ms on from the delay's own time.
            timers.after(10, [&] { ran << QStringLiteral("chained"); });
        });
        const GameTimers::Id dropped = timers.after(50, [&] { ran << QStringLiteral("dropped"); });
        // A zero delay is due at time 0 but still runs only when the clock is advanced.
        timers.after(0, [&] { ran << QStringLiteral("now"); });
        timers.cancel(dropped);
        // At 99 ms only "now" has fallen due; "dropped" would have been due at 50 ms but was
        // cancelled.
        timers.advance(99);
        QCOMPARE(ran, QStringList{QStringLiteral("now")});
        // The advances add up, taking the clock to 200: tick at 100, delay at 150, the chained
        // delay at 160, then tick at 200.
        timers.advance(101);
        QCOMPARE(ran, (QStringList{QStringLiteral("now"), QStringLiteral("tick"), QStringLiteral("delay"),
                                   QStringLiteral("chained"), QStringLiteral("tick")}));
        // Nothing runs by itself on the event loop.
        QTest::qWait(20);
        QCOMPARE(ran.size(), 5);
        // After newRound, not even the repeating tick scheduled without a scope runs during 1000
        // ms.
        timers.newRound();
        timers.advance(1000);
        QCOMPARE(ran.size(), 5);
    }

    void picturesAreDecodedOncePerPath()
    {
        const int before = simultaneously_view::pictureDecodeCount();
        PictureSprite first(QStringLiteral("assets/res/img_duck.png"), QStringLiteral("x: "));
        PictureSprite second(QStringLiteral("assets/res/img_duck.png"), QStringLiteral("x: "));
        QVERIFY(first.isLoaded() && second.isLoaded());
        QCOMPARE(first.picture(), second.picture());
        // The decode counter is global, so it is compared against its value before the two
        // sprites; a second sprite on the same path adds no decode.
        QCOMPARE(simultaneously_view::pictureDecodeCount(), before + 1);
    }

    void aMissingPicturePrintsItsLineAndDrawsNothing()
    {
        PictureSprite missing(QStringLiteral("assets/res/img_nothing.png"), QStringLiteral("图片加载失败: "));
        QVERIFY(!missing.isLoaded());
        QImage image = canvas();
        const QImage before = image;
        QPainter painter(&image);
        missing.draw(painter, QRectF(0, 0, 100, 100), tint(0xFFFF0000), PictureFit::stretch);
        painter.end();
        // Comparing against the untouched copy shows the failed sprite changed no pixel.
        QCOMPARE(image, before);
    }

    void drawingThroughAPaint_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("fit");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QRect>("covered");
        // The obstacle's triangle spans the square's width at its foot.
        QTest::newRow("stretched over a wide box") << QStringLiteral("assets/res/img_obstacle.png")
                                                   << int(PictureFit::stretch) << QRect(0, 20, 100, 50)
                                                   << QRect(0, 20, 100, 50);
        // The square picture keeps its aspect under contain: its height is 50, so its width is 50,
        // centred at x = (100 − 50) / 2 = 25, which covers x 25..74.
        QTest::newRow("fitted into a wide box, centred") << QStringLiteral("assets/res/img_obstacle.png")
                                                         << int(PictureFit::contain) << QRect(0, 20, 100, 50)
                                                         << QRect(25, 20, 50, 50);
    }
    void drawingThroughAPaint()
    {
        QFETCH(QString, path);
        QFETCH(int, fit);
        QFETCH(QRect, box);
        QFETCH(QRect, covered);
        PictureSprite sprite(path, QString());
        QImage image = canvas();
        QPainter painter(&image);
        sprite.draw(painter, box, tint(0xFFFF0000), PictureFit(fit));
        painter.end();
        const int red = countOf(image, 0xFFFF0000);
        QVERIFY(red > 0);
        // If every red pixel lies inside `covered`, nothing was drawn outside the expected area.
        QCOMPARE(countOf(image, 0xFFFF0000, covered), red); // nothing outside the drawn box
        // Near the foot the triangle reaches almost both ends of what is drawn.
        const int foot = covered.bottom() - covered.height() / 8;
        QCOMPARE(image.pixel(covered.left() + covered.width() / 10, foot), 0xFFFF0000u);
        QCOMPARE(image.pixel(covered.right() - covered.width() / 10, foot), 0xFFFF0000u);
    }

    void mirroredCopiesAreTheMirrorImage()
    {
        PictureSprite ski(QStringLiteral("assets/res/img_ski.png"), QString());
        QImage plain = canvas(), mirrored = canvas();
        {
            QPainter painter(&plain);
            ski.draw(painter, QRectF(0, 0, 100, 100), tint(0xFF0000FF), PictureFit::stretch);
        }
        {
            QPainter painter(&mirrored);
            ski.draw(painter, QRectF(0, 0, 100, 100), tint(0xFF0000FF), PictureFit::stretch, true);
        }
        // This check fails unless the picture differs from its mirror, so the comparison below
        // cannot pass trivially.
        QVERIFY(plain != mirrored);
        // QImage::mirrored(true, false) flips horizontally, which is what the final `true` passed
        // to draw is expected to produce.
        QCOMPARE(mirrored, plain.mirrored(true, false));
    }

    void multiplyAndOpacityComeFromThePaint()
    {
        PictureSprite cake(QStringLiteral("assets/res/img_cake.png"), QString());
        const QPoint middle(50, 60);
        QImage image = canvas();
        QPainter painter(&image);
        cake.draw(painter, QRectF(0, 0, 100, 100), tint(0xFF0000FF, QPainter::CompositionMode_Multiply),
                  PictureFit::stretch);
        // Multiplying magenta (255, 0, 255) by blue (0, 0, 255) channel by channel leaves (0, 0,
        // 255).
        QCOMPARE(image.pixel(middle), 0xFF0000FFu); // blue multiplied into magenta stays blue
        cake.draw(painter, QRectF(0, 0, 100, 100), tint(0xFFFF0000, QPainter::CompositionMode_Multiply),
                  PictureFit::stretch);
        // Multiplying red (255, 0, 0) over that blue zeroes every channel.
        QCOMPARE(image.pixel(middle), 0xFF000000u); // red over blue is black
        pyrix::Paint half = tint(0xFF0000FF);
        // Alpha 128 in the paint's colour serves as opacity: blue at about half opacity over white
        // gives red ≈ 127 and blue 255.
        half.setColor(QColor(255, 255, 255, 128));
        image.fill(Qt::white);
        cake.draw(painter, QRectF(0, 0, 100, 100), half, PictureFit::stretch);
        painter.end();
        const QColor drawn = image.pixelColor(middle);
        // A difference of up to 2 absorbs rounding in the premultiplied blend.
        QVERIFY2(std::abs(drawn.red() - 127) <= 2 && drawn.blue() == 255, qPrintable(drawn.name()));
    }

    // The card spans the whole window above `below`, whose presses the event filter counts into
    // `under`. A click at (10, 10) must stop at the card, while a click on the button runs its
    // action.
    void plainCardKeepsTheClicksAndRunsItsButtons()
    {
        QWidget window;
        window.resize(600, 400);
        int under = 0, pressed = 0;
        auto* below = new QWidget(&window);
        below->setGeometry(window.rect());
        below->installEventFilter(this);
        below_ = &under;
        QWidget* button = simultaneously_view::raisedButton(QStringLiteral("下一关"), [&] { ++pressed; });
        auto* card = new simultaneously_view::PlainCard(QStringLiteral("恭喜过关！"), std::nullopt, {button},
                                                        {.color = Qt::white, .radius = 16, .margin = 32, .spacing = 24},
                                                        &window);
        card->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // With no focus policy, clicking the button never moves keyboard focus to it.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        kittest::clickWindowAt(&window, {10, 10});
        QCOMPARE(under, 0);
        kittest::clickCentreOf(button);
        QCOMPARE(pressed, 1);
        // Title, 24 px gap and the button inside 24 px of spacing, in the middle.
        QVERIFY(card->card()->geometry().center().x() - window.rect().center().x() <= 1);
        QCOMPARE(card->card()->findChild<QLabel*>(QStringLiteral("title"))->text(), QStringLiteral("恭喜过关！"));
        QVERIFY(!card->card()->findChild<QLabel*>(QStringLiteral("message")));
        // Cleared before `under` goes out of scope, so the filter never writes to a dead local.
        below_ = nullptr;
    }

    void holdButton_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("released") << QStringLiteral("release");
        QTest::newRow("hidden while held") << QStringLiteral("hide");
        QTest::newRow("disabled while held") << QStringLiteral("disable");
    }
    // Whichever way the hold ends (release, hide or disable), onReleased runs exactly once after
    // onPressed, and isHeld turns false.
    void holdButton()
    {
        QFETCH(QString, ending);
        QWidget window;
        window.resize(200, 200);
        auto* hold = new simultaneously_view::HoldButton(simultaneously_view::HoldButton::Icon::left, {}, &window);
        hold->move(20, 20);
        QStringList calls;
        hold->onPressed = [&] { calls << QStringLiteral("press"); };
        hold->onReleased = [&] { calls << QStringLiteral("release"); };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(hold->focusPolicy(), Qt::NoFocus);
        const QPoint at = hold->mapTo(&window, hold->rect().center());
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at);
        QVERIFY(hold->isHeld());
        if (ending == QStringLiteral("release"))
            QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at);
        else if (ending == QStringLiteral("hide"))
            hold->hide();
        else
            hold->setEnabled(false);
        QCOMPARE(calls, (QStringList{QStringLiteral("press"), QStringLiteral("release")}));
        QVERIFY(!hold->isHeld());
        // This release arrives after the hold has already ended, so it must add no second
        // "release" call.
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(calls.size(), 2); // a cancel is not followed by a second release
    }

protected:
    // Counts presses only while a test has pointed below_ at a counter; returning false lets every
    // event continue to its target.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (below_ && event->type() == QEvent::MouseButtonPress)
            ++*below_;
        return false;
    }

private:
    // Points to the running test's counter, and is null at all other times.
    int* below_ = nullptr;
};

QTEST_MAIN(TestSvFamily)
#include "test_sv_family.moc"
