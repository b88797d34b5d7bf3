/*
 * Tests the binocular setting types and the flash mixin: the labels and text forms of the setting
 * enums, eye colours that depend on the shared bean's mode, a game's own bean until it is swapped
 * for the shared one, and the frames on which the flash phase flips for several frame lengths.
 * Each test reads or writes the one shared bean, so cleanup resets it after every test.
 */
#include "games/kit/flash_mixin.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <QtTest>

namespace {
// A bare game over the mixin, so its bean, flash() and flashPhase can be driven with no window,
// view or game loop.
struct FlashingGame : RedBlueGameMixin {};
} // namespace

class TestBinocularSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function and data row; without it a mode set by one row would still be
    // in the shared bean for the next row and for the game tests.
    void cleanup() { *sharedSVBean() = SVBean(); }

    void labelsAndTextForms()
    {
        QCOMPARE(GlassesType(GlassesType::redBlue).label(), QStringLiteral("左红右蓝"));
        QCOMPARE(GlassesType(GlassesType::blueRed).label(), QStringLiteral("左蓝右红"));
        QCOMPARE(FlashMode(FlashMode::alternate).label(), QStringLiteral("交替闪烁"));
        QCOMPARE(Mode(Mode::open).label(), QStringLiteral("散开"));
        QCOMPARE(Mode(Mode::close).toString(), QStringLiteral("Mode.close"));
        QCOMPARE(GlassesType(GlassesType::blueRed).toString(), QStringLiteral("GlassesType.blueRed"));
    }

    void eyeColoursFollowTheSharedMode_data()
    {
        // The column is an int so one row can stand for no mode at all; a mode is only written for
        // values 0 and up.
        QTest::addColumn<int>("mode"); // -1 = unset
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("right");
        // Red-blue glasses give red left and blue right only when the shared mode is close; with
        // no mode, or with open, the two colours swap.
        QTest::newRow("unset swaps") << -1 << QColor(Qt::blue) << QColor(Qt::red);
        QTest::newRow("convergence keeps") << int(Mode::close) << QColor(Qt::red) << QColor(Qt::blue);
        QTest::newRow("divergence swaps") << int(Mode::open) << QColor(Qt::blue) << QColor(Qt::red);
    }

    void eyeColoursFollowTheSharedMode()
    {
        QFETCH(int, mode);
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        if (mode >= 0)
            sharedSVBean()->mode = Mode(static_cast<Mode::Value>(mode));
        const GlassesType glasses = GlassesType::redBlue;
        QCOMPARE(glasses.leftColor(), left);
        QCOMPARE(glasses.rightColor(), right);
    }

    void aGameRecordIsItsOwnUntilReplaced()
    {
        // The game starts with a record of its own: writing close into the shared bean leaves
        // game.bean's mode empty. Once game.bean points at the shared bean, a glasses change made
        // through the shared pointer is seen through game.bean.
        FlashingGame game;
        sharedSVBean()->mode = Mode::close;
        QVERIFY(!game.bean->mode);
        game.bean = sharedSVBean();
        sharedSVBean()->glasses = GlassesType::blueRed;
        QCOMPARE(*game.bean->glasses, GlassesType(GlassesType::blueRed));
    }

    void flashPhaseFlips_data()
    {
        // Each row lists the ticks on which the phase changes: 25 × 0.02 = 0.5 s, 31 × 1/60 ≈
        // 0.517 s and 2 × 0.3 = 0.6 s for the first flip, then the same count of ticks again for
        // each later one.
        QTest::addColumn<double>("dt");
        QTest::addColumn<QList<int>>("flipTicks");
        QTest::newRow("dt 0.02") << 0.02 << QList<int>{25, 50, 75};
        QTest::newRow("dt 1/60") << 1.0 / 60 << QList<int>{31, 62, 93};
        QTest::newRow("dt 0.3") << 0.3 << QList<int>{2, 4, 6};
    }

    void flashPhaseFlips()
    {
        QFETCH(double, dt);
        QFETCH(QList<int>, flipTicks);
        FlashingGame game;
        game.bean->flashMode = FlashMode::together;
        QList<int> flips;
        bool phase = game.flashPhase;
        // Runs up to the last expected flip and records every tick where the phase changed, so a
        // missing, late or extra flip makes the lists differ.
        for (int tick = 1; tick <= flipTicks.last(); ++tick) {
            game.flash(dt);
            if (game.flashPhase != phase)
                flips << tick;
            phase = game.flashPhase;
        }
        QCOMPARE(flips, flipTicks);
    }

    void noFlashModeKeepsThePhase()
    {
        FlashingGame game;
        // The bean's flash mode is left as the game built it; 200 frames of 0.1 s, 20 s in all,
        // still leave the phase true.
        for (int tick = 0; tick < 200; ++tick)
            game.flash(0.1);
        QVERIFY(game.flashPhase);
    }
};

QTEST_GUILESS_MAIN(TestBinocularSettings)
#include "test_binocular_settings.moc"
