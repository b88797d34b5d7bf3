// The line fusion exercise: a first press of a key moves the cats 5 px apart
// or together within 0..300 and reports every press; C and the mode button
// switch the mode, which swaps their colours; the pictures come 100 ms after
// the load (on the game's timers, moved by hand) and take what was set meanwhile.

#define QTEST_QPA_MOUSE_HANDLING

#include "common/utils/screen_height.h"
#include "common/widget/bl_view.h"
#include "fusion_fixture.h"
#include "games/binocular_vision/merge_view/line_fusion/line_fusion_widget.h"
#include "support/hang_guard.h"

#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <QtTest>

using fusiontest::Hosted;
using fusiontest::play;
using kittest::clickCentreOf;
using line_fusion::FusionImage;

namespace {

// Game under test whose three callbacks append to a shared log, so a test can compare the log
// against the exact sequence of reports: the separation goes in with one decimal ("5.0"), and the
// mode goes in as the first string when divergence is true and the second otherwise.
class LineGame : public line_fusion::LineFusionGame {
public:
    LineGame(ScreenServices services, QStringList* log)
        : LineFusionGame(std::move(services),
                         {.onStateChanged = [log](const QString& text) { *log << text; },
                          .onSeparationChanged = [log](double value) { *log << QString::number(value, 'f', 1); },
                          .onModeChanged = [log](bool divergence) { *log << (divergence ? "散开" : "集合"); }})
    {
    }
};

// Counts the game's direct children that are FusionImage objects: each failed dynamic_cast yields
// null, so the comparison adds 0 for other children and 1 for a picture.
int pictures(LineGame& game)
{
    int count = 0;
    for (int i = 0; i < game.children().size(); ++i)
        count += dynamic_cast<FusionImage*>(&game.children().at(i)) != nullptr;
    return count;
}

} // namespace

class TestLineFusion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every test starts from the same window height, so positions and dot sizes do not depend on
    // an earlier test.
    void init() { setScreenHeight(600); }

    // Each row gives a key script for play, the separation expected afterwards and the log entries
    // expected in order, for example "two presses" yields 5, 10 and 15 from three Up presses, and
    // "down at 0" yields two "0.0" reports without going negative.
    void keys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("separation");
        QTest::addColumn<QStringList>("reports");
        QTest::newRow("up") << "+Up -Up" << 5.0 << QStringList{"5.0"};
        QTest::newRow("repeats do nothing") << "+Up *Up *Up -Up" << 5.0 << QStringList{"5.0"};
        QTest::newRow("two presses") << "+Up -Up +Up -Up +Up" << 15.0 << QStringList{"5.0", "10.0", "15.0"};
        QTest::newRow("down at 0 stays and reports") << "+Down -Down +Down" << 0.0 << QStringList{"0.0", "0.0"};
        QTest::newRow("space resets") << "+Up -Up +Up +Space" << 0.0 << QStringList{"5.0", "10.0", "0.0"};
        QTest::newRow("C switches and brings them together")
            << "+Up +C" << 0.0 << QStringList{"5.0", "集合", "0.0"};
        QTest::newRow("other keys") << "+A +Left +Right" << 0.0 << QStringList{};
    }
    void keys()
    {
        QFETCH(QString, keys);
        QFETCH(double, separation);
        QFETCH(QStringList, reports);
        Hosted<LineGame> hosted;
        QVERIFY(hosted.show());
        // Reports emitted while the widget is being shown are dropped, so only the script's own
        // reports are compared.
        hosted.log.clear();
        play(hosted, keys);
        QCOMPARE(hosted.game->separation(), separation);
        QCOMPARE(hosted.log, reports);
    }

    // Sixty presses of 5 px reach 300; presses 61 and 62 leave it there but still report, which
    // gives three "300.0" entries: the 60th, 61st and 62nd.
    void plusStopsAt300()
    {
        Hosted<LineGame> hosted;
        QVERIFY(hosted.show());
        for (int i = 0; i < 62; ++i)
            play(hosted, "+Up -Up");
        QCOMPARE(hosted.game->separation(), 300.0);
        QCOMPARE(hosted.log.last(), QStringLiteral("300.0"));
        QCOMPARE(hosted.log.count(QStringLiteral("300.0")), 3); // pressed at the bound, still reported
    }

    // Before the pictures come the controls work and change what they will show.
    void firstHundredMilliseconds()
    {
        // An 800 × 500 view puts the centre at (400, 250), which the position checks below rely
        // on.
        Hosted<LineGame> hosted({800, 500});
        auto& game = *hosted.game;
        // The manual clock is set before show so the picture delay cannot run out on real time
        // before the test looks.
        game.timers().useManualClock();
        QVERIFY(hosted.show());
        QVERIFY(!game.leftImage());
        // Up, Up, C, Up: the C press switches the mode and returns the separation to 0, so the
        // last Up leaves 5.
        play(hosted, "+Up -Up +Up -Up +C -C +Up");
        // The argument is true for convergence, as coloursByPixels passes !divergence; the second
        // call leaves the game in divergence.
        game.freshColor(true);
        game.freshColor(false);
        game.start();
        game.adjustSeparation(true);
        QCOMPARE(game.separation(), 5.0);
        // One millisecond short of the delay there are still no pictures; the next millisecond
        // brings them.
        game.timers().advance(99);
        QVERIFY(!game.leftImage());
        game.timers().advance(1);
        QVERIFY(game.leftImage());
        hosted.tick(1.0 / 60);
        QCOMPARE(pictures(game), 2);
        // At 5 px apart each picture lies 2.5 px either side of the centre x of 400.
        QCOMPARE(game.leftImage()->position().x(), 400 - 2.5);
        QCOMPARE(game.rightImage()->position().x(), 400 + 2.5);
        QCOMPARE(game.leftImage()->position().y(), 250.0);
        QVERIFY(game.divergence());
        QCOMPARE(game.leftImage()->color(), QColor::fromRgba(0xFF0000FF)); // divergence, unset glasses
        // Switching to convergence after the pictures exist recolours them in place: the count
        // stays at 2 and the left one turns red.
        game.freshColor(true);
        hosted.tick(1.0 / 60);
        QCOMPARE(pictures(game), 2);
        QCOMPARE(game.leftImage()->color(), QColor::fromRgba(0xFFFF0000));
    }

    void coloursByPixels_data()
    {
        // A value of -1 leaves the glasses as the record has them, which colours the pictures as
        // redBlue does.
        QTest::addColumn<int>("glasses"); // -1 unset
        QTest::addColumn<bool>("divergence");
        QTest::addColumn<bool>("leftRed");
        QTest::newRow("unset, divergence") << -1 << true << false;
        QTest::newRow("redBlue, divergence") << int(GlassesType::redBlue) << true << false;
        QTest::newRow("redBlue, convergence") << int(GlassesType::redBlue) << false << true;
        QTest::newRow("blueRed, divergence") << int(GlassesType::blueRed) << true << true;
        QTest::newRow("blueRed, convergence") << int(GlassesType::blueRed) << false << false;
    }
    void coloursByPixels()
    {
        QFETCH(int, glasses);
        QFETCH(bool, divergence);
        QFETCH(bool, leftRed);
        sharedSVBean()->mode = Mode::close; // the mode of the shared record plays no part
        Hosted<LineGame> hosted({800, 500});
        auto& game = *hosted.game;
        game.timers().useManualClock();
        QVERIFY(hosted.show());
        game.timers().advance(LineGame::kPictureDelayMs);
        QVERIFY(game.leftImage());
        if (glasses >= 0)
            game.bean->glasses = GlassesType::Value(glasses);
        game.freshColor(!divergence);
        // Sixty steps of 5 px reach the 300 px bound.
        for (int i = 0; i < 60; ++i)
            game.adjustSeparation(true);
        hosted.tick(1.0 / 60);
        const QImage frame = hosted.view->grab().toImage();
        const auto count = [&](int fromX, int toX, QRgb colour) {
            int n = 0;
            for (int y = 150; y < 350; ++y)
                for (int x = fromX; x < toX; ++x)
                    n += frame.pixel(x, y) == colour;
            return n;
        };
        // 300 apart: the left cat lies in 150..350, the right one in 450..650.
        const QRgb red = 0xFFFF0000, blue = 0xFF0000FF;
        const QRgb left = leftRed ? red : blue, right = leftRed ? blue : red;
        QVERIFY(count(150, 350, left) > 500);
        QCOMPARE(count(150, 350, right), 0);
        QVERIFY(count(450, 650, right) > 500);
        QCOMPARE(count(450, 650, left), 0);

        // Together they overlap, and the overlap is black.
        game.reset();
        hosted.tick(1.0 / 60);
        const QImage together = hosted.view->grab().toImage();
        int black = 0;
        for (int y = 150; y < 350; ++y)
            for (int x = 300; x < 500; ++x)
                black += together.pixel(x, y) == 0xFF000000;
        QVERIFY(black > 200);
    }

    // On the frame the window shows, at the size where the fault was seen: the
    // outside of each rounded corner of the magenta card is what lies beneath
    // it, the grey of the side column, never black.
    void cardCornersShowWhatLiesBeneath()
    {
        // A 1280 × 720 window is used.
        fusiontest::Played<line_fusion::LineFusionWidget> played({1280, 720});
        QVERIFY(played.open());
        auto& root = played.window;
        QWidget& window = root.window;
        QTRY_VERIFY_WITH_TIMEOUT(played.instructions(), kittest::kHangGuardMs);
        root.navigator->closeTopRoute(); // the card off, the game under nothing
        QTRY_VERIFY_WITH_TIMEOUT(!played.instructions(), kittest::kHangGuardMs);
        // The mapping reaches the origin once the page's slide-in has ended.
        QTRY_COMPARE_WITH_TIMEOUT(played.screen->mapTo(&window, QPoint(0, 0)), QPoint(0, 0),
                                  kittest::kHangGuardMs); // the page has slid in
        root.frames(3);
        QWidget* card = played.screen->gameCard();
        // A width above 1000 shows the card has been laid out at its full size before its corners
        // are sampled.
        QTRY_VERIFY_WITH_TIMEOUT(card->width() > 1000, kittest::kHangGuardMs);
        // Pending events are processed so queued paints reach the screen, then the window is
        // grabbed from the screen itself; RGB32 makes every pixel opaque so it compares directly
        // against the grey.
        const auto shownFrame = [&] {
            QCoreApplication::processEvents();
            return window.windowHandle()->screen()->grabWindow(window.winId()).toImage().convertToFormat(
                QImage::Format_RGB32);
        };
        QImage frame = shownFrame();
        QVERIFY(!frame.isNull());
        const QPoint topLeft = card->mapTo(&window, QPoint(0, 0));
        const QRect box(topLeft, card->size());
        // The reference is read from the frame rather than fixed, and it must be a light neutral
        // grey (equal channels, red above 200).
        const QRgb grey = frame.pixel(60, 8); // the side column, above its texts
        QVERIFY2(qRed(grey) > 200 && qRed(grey) == qGreen(grey) && qGreen(grey) == qBlue(grey),
                 qPrintable(QString::number(grey, 16)));
        // A game frame that repaints the view must not leave anything else either.
        for (int round = 0; round < 2; ++round) {
            for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
                // dx and dy point from each corner into the card, so the steps and the 12 px probe
                // move inward.
                const int dx = corner.x() == box.left() ? 1 : -1;
                const int dy = corner.y() == box.top() ? 1 : -1;
                // The three pixels at the very corner lie wholly outside the rounding of 12.
                for (const QPoint step : {QPoint(0, 0), QPoint(dx, 0), QPoint(0, dy), QPoint(2 * dx, 0), QPoint(0, 2 * dy)}) {
                    const QPoint at = corner + step;
                    QVERIFY2(frame.pixel(at) == grey, qPrintable(QStringLiteral("%1,%2: %3 instead of %4")
                                                                     .arg(at.x())
                                                                     .arg(at.y())
                                                                     .arg(frame.pixel(at), 0, 16)
                                                                     .arg(grey, 0, 16)));
                }
                // Inside the rounding the card is magenta.
                QCOMPARE(frame.pixel(corner + QPoint(12 * dx, 12 * dy)), 0xFFFF00FFu);
            }
            root.frame(1.0 / 60);
            played.screen->gameView()->update();
            frame = shownFrame();
        }
    }

    void screenModeTextsAndFocus()
    {
        fusiontest::Played<line_fusion::LineFusionWidget> played;
        QVERIFY(played.open()); // the pictures' delay on the manual clock, moved below
        auto& root = played.window;
        line_fusion::LineFusionWidget* screen = played.screen;
        // The instructions card is found by this first line of its text.
        const QString firstLine = QStringLiteral("训练前，请配戴好红蓝眼镜");
        QTRY_VERIFY_WITH_TIMEOUT(root.card(firstLine), kittest::kHangGuardMs);
        QVERIFY(!root.settings());
        QVERIFY(fusiontest::hasLabel(root.card(firstLine), QStringLiteral("5. 点击左侧切换按钮切换散开和集合模式")));
        QVERIFY(fusiontest::hasLabel(screen, QStringLiteral("操作说明：点击底部按钮控制，刷新重置，加减号调整距离")));
        // The card's first action button leads on to the settings dialog.
        clickCentreOf(root.card(firstLine)->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        QVERIFY(!root.settings()->findChild<RadioRow*>(QStringLiteral("Mode.close"))); // the glasses only
        // While the dialog is open the keys stay with it.
        root.key(Qt::Key_Up);
        QCOMPARE(screen->game().separation(), 0.0);
        QVERIFY(QApplication::focusWidget() != screen->gameView());
        clickCentreOf(root.settings()->findChild<RadioRow*>(QStringLiteral("GlassesType.blueRed")));
        clickCentreOf(root.settings()->actionButtons().at(0));
        auto& game = screen->game();
        QTRY_COMPARE_WITH_TIMEOUT(screen->statusValue(), QStringLiteral("训练开始"), kittest::kHangGuardMs);
        // After confirming, the game works on the shared record itself rather than on a copy.
        QCOMPARE(game.bean, sharedSVBean());
        QTRY_VERIFY_WITH_TIMEOUT(screen->gameView()->hasFocus(), kittest::kHangGuardMs);
        QVERIFY(!game.leftImage());
        played.advance(LineGame::kPictureDelayMs);
        QVERIFY(game.leftImage());
        QCOMPARE(game.leftImage()->color(), QColor::fromRgba(0xFFFF0000)); // blueRed, divergence

        // Both texts must agree: the label names the current mode, and the button offers the other
        // one.
        const auto modeIs = [&](bool divergence) {
            return screen->modeLabel()->text() == (divergence ? QStringLiteral("散开训练中") : QStringLiteral("集合训练中")) &&
                   screen->modeButton()->text() ==
                       (divergence ? QStringLiteral("切换为\n集合训练") : QStringLiteral("切换为\n散开训练"));
        };
        QVERIFY(modeIs(true));
        // Up then C: C switches to convergence and sets the separation back to 0, which the label
        // shows as 0.0.
        root.key(Qt::Key_Up);
        root.key(Qt::Key_C);
        QVERIFY(modeIs(false));
        QCOMPARE(screen->separationLabel()->text(), QStringLiteral("距离\n0.0"));
        clickCentreOf(screen->modeButton());
        QTRY_VERIFY_WITH_TIMEOUT(modeIs(true), kittest::kHangGuardMs);
        root.key(Qt::Key_C);
        QVERIFY(modeIs(false));

        // After every button the keys still reach the game.
        for (QWidget* button : {screen->plusButton(), screen->minusButton(), screen->refreshButton(),
                                static_cast<QWidget*>(screen->modeButton())}) {
            // The separation goes 10, 10, 5, 5 over the four rounds: refresh and the mode button
            // each return it to 0 before the Up press.
            clickCentreOf(button);
            QTRY_VERIFY_WITH_TIMEOUT(screen->gameView()->hasFocus(), kittest::kHangGuardMs);
            const double before = game.separation();
            root.key(Qt::Key_Up);
            QCOMPARE(game.separation(), before + 5);
            QCOMPARE(screen->separationLabel()->text(), QStringLiteral("距离\n") + QString::number(before + 5, 'f', 1));
        }
        // The loop ended at 5, so plus, plus and minus leave 10.
        clickCentreOf(screen->plusButton());
        clickCentreOf(screen->plusButton());
        clickCentreOf(screen->minusButton());
        QCOMPARE(screen->separationLabel()->text(), QStringLiteral("距离\n10.0"));

        // The help button opens the same instructions; closed from outside, nothing changes.
        clickCentreOf(screen->helpButton());
        QTRY_VERIFY_WITH_TIMEOUT(root.card(firstLine), kittest::kHangGuardMs);
        clickCentreOf(root.card(firstLine)->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        // Closing the settings through the navigator, instead of through its buttons, must keep
        // the same record and leave the separation at 10.
        const auto record = game.bean;
        root.navigator->closeTopRoute();
        QTRY_VERIFY_WITH_TIMEOUT(!root.settings(), kittest::kHangGuardMs);
        QCOMPARE(game.bean, record);
        QCOMPARE(game.separation(), 10.0);
    }
};

// Builds the application object and runs every private slot of the class as a test, with the _data
// rows feeding their slots.
QTEST_MAIN(TestLineFusion)
#include "test_line_fusion.moc"
