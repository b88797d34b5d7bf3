// The partial-perception game played through its screen: the sweep's mask in
// the drawn pixels, the grid, the picks by real clicks and the result card.

#define QTEST_QPA_MOUSE_HANDLING

#include "common/widget/common_widget.h"
#include "games/raster/raster_component.h"
#include "games/visual_skills/partial_perception/partial_perception_widget.h"
#include "games/visual_skills/partial_perception/scanning_component.h"
#include "games/visual_skills/partial_perception/shape_grid_component.h"
#include "support/hang_guard.h"
#include "visual_skills_fixture.h"

#include <QSet>
#include <algorithm>

using namespace partial_perception;

namespace {

// The tutorial card is looked up by this line of its text.
const QString kTutorial = QStringLiteral("这是一个考验记忆力的训练");
// The colour drawn outside the sweep's slit; the sweep test counts every pixel of other colours.
const QRgb kTeal = 0xFF009688;
// Set as the next targets before each start, so the tests know which pictures are the right picks.
const std::vector<ShapeType> kTargets{ShapeType::dog, ShapeType::sheep, ShapeType::banana};

using Played = visualskillstest::Played<PartialPerceptionWidget>;
using Window = kittest::GameScreenWindow<PartialPerceptionWidget>;

// Linear search of the three fixed targets.
bool isTarget(ShapeType type) { return std::find(kTargets.begin(), kTargets.end(), type) != kTargets.end(); }

// The grid picture of `type`, or null.
const ShapeData* pictureOf(const ShapeGridComponent& grid, ShapeType type)
{
    for (const ShapeData& shape : grid.shapes)
        if (shape.type == type)
            return &shape;
    return nullptr;
}

// The grid's non-target types in grid order; 9 distinct pictures less the 3 targets leave 6.
std::vector<ShapeType> others(const ShapeGridComponent& grid)
{
    std::vector<ShapeType> types;
    for (const ShapeData& shape : grid.shapes)
        if (!isTarget(shape.type))
            types.push_back(shape.type);
    return types;
}

} // namespace

class TestPartialPerception : public QObject {
    Q_OBJECT

private:
    // The screen shown and started from its instructions with the three fixed targets.
    PartialPerceptionWidget* started(Played& played)
    {
        // Returns null at the first step that fails, so each caller can check the result with one
        // QVERIFY.
        auto& window = played.window;
        if (!played.open() ||
            !QTest::qWaitFor([&] { return window.card(kTutorial) != nullptr; }, kittest::kHangGuardMs))
            return nullptr;
        PartialPerceptionWidget* screen = played.screen.data();
        // Must come before the start press, so the round uses these targets.
        screen->game().setNextTargets(kTargets);
        if (!window.press(kTutorial, QStringLiteral("开始训练")))
            return nullptr;
        window.frame();
        return screen;
    }
    // Through the sweep to the grid.
    void sweep(Window& window) { window.frames(310); }
    void click(Window& window, const ShapeData* shape)
    {
        // If the picture was not found, the test fails and this helper returns without clicking.
        QVERIFY(shape);
        window.clickCanvas(shape->position.toOffset());
    }

private Q_SLOTS:
    void theSweepShowsOnlyItsSlit()
    {
        Played played;
        auto& window = played.window;
        PartialPerceptionWidget* screen = started(played);
        QVERIFY(screen);
        PartialPerceptionGame& game = screen->game();
        QCOMPARE(screen->statusText()->text(), QStringLiteral("记住扫描中显示的图形"));
        // During the sweep the full grid holds only the 3 targets.
        QCOMPARE(game.fullGrid->shapes.size(), size_t(3));
        // Taps during the sweep do nothing, even on a picture.
        window.clickCanvas(game.fullGrid->shapes.front().position.toOffset());
        QVERIFY(window.sound.played.isEmpty());

        // 150 frames at 1/60 s each bring the sweep to 2.5 s.
        window.frames(150);
        QVERIFY(qAbs(game.scanner->elapsed - 2.5) < 1e-9);
        const QImage frame = visualskillstest::renderGame(game);
        // In four rows from top to bottom, every pixel not of the mask colour must lie in x 625 to
        // 654, and there must be exactly 30, a slit 30 wide centred on x 640.
        for (int y : {0, 200, 360, 719}) {
            int open = 0;
            for (int x = 0; x < frame.width(); ++x) {
                if (frame.pixel(x, y) == kTeal)
                    continue;
                ++open;
                QVERIFY2(x >= 640 - 15 && x < 640 + 15, qPrintable(QStringLiteral("x %1, y %2").arg(x).arg(y)));
            }
            QCOMPARE(open, 30);
        }
    }

    void theGridHoldsNineDistinctPicturesWithTheTargets()
    {
        Played played;
        auto& window = played.window;
        PartialPerceptionWidget* screen = started(played);
        QVERIFY(screen);
        sweep(window);
        PartialPerceptionGame& game = screen->game();
        QVERIFY(!game.isScanning);
        QCOMPARE(screen->statusText()->text(), QStringLiteral("点击找出刚才出现的形状"));
        const auto& shapes = game.fullGrid->shapes;
        QCOMPARE(shapes.size(), size_t(9));
        QSet<int> types;
        for (const ShapeData& shape : shapes)
            types.insert(int(shape.type));
        QCOMPARE(types.size(), 9);
        for (ShapeType target : kTargets)
            QVERIFY(types.contains(int(target)));
        // Each picture fills 80 % of its cell of the centred 3 × 3 block.
        const double cell = (720.0 - 100) / 3;
        for (const ShapeData& shape : shapes)
            QCOMPARE(shape.size, 0.4 * cell);
        QVERIFY(!visualskillstest::renderGame(game).isNull());
    }

    void picksAreTintedAndTheirEffectsLastFixedFrames_data()
    {
        QTest::addColumn<bool>("correct");
        QTest::newRow("right pick: check mark") << true;
        QTest::newRow("wrong pick: cross") << false;
    }
    void picksAreTintedAndTheirEffectsLastFixedFrames()
    {
        QFETCH(bool, correct);
        Played played;
        auto& window = played.window;
        PartialPerceptionWidget* screen = started(played);
        QVERIFY(screen);
        sweep(window);
        PartialPerceptionGame& game = screen->game();
        ShapeGridComponent& grid = *game.fullGrid;
        // Copied, so the pixel checks below do not depend on the grid's list.
        const ShapeData picked = *pictureOf(grid, correct ? kTargets[0] : others(grid).front());
        click(window, &picked);
        QCOMPARE(window.sound.played, QStringList{correct ? QStringLiteral("success") : QStringLiteral("failed")});

        // Each drawn frame advances the effect by 0.016: compare the frame with
        // the same frame drawn without the effect.
        const QPoint mark = correct ? QPoint(int(picked.position.x()) - 5, int(picked.position.y()) + 10)
                                    : QPoint(int(picked.position.x()), int(picked.position.y()));
        // The view may have drawn a frame since the click.
        QCOMPARE(grid.effects.size(), size_t(1));
        // Effect time over the step gives the frames already drawn since the click, at most 2.
        const int seen = qRound(grid.effects.front().time / ShapeGridComponent::kEffectStep);
        QVERIFY(seen <= 2);
        // Each pass draws with the effect, then without it, and restores the advanced effects: the
        // mark's pixel differs through frame 15, the whole frame through 31, and from 32 on the
        // effect draws nothing.
        for (int frame = seen + 1; frame <= 32; ++frame) {
            const QImage with = visualskillstest::renderGame(game);
            const std::vector<SelectionEffect> advanced = grid.effects;
            grid.effects.clear();
            const QImage without = visualskillstest::renderGame(game);
            grid.effects = advanced;
            QVERIFY2((with.pixel(mark) != without.pixel(mark)) == (frame <= 15), qPrintable(QString::number(frame)));
            QCOMPARE(with != without, frame <= 31);
        }
        // The expired effect is dropped when the next frame is drawn.
        visualskillstest::renderGame(game);
        // Drawing after expiry removes the effect.
        QVERIFY(grid.effects.empty());

        // The picked picture drawn through its tint over what lies under it.
        const int side = int(std::lround(2 * picked.size));
        const QImage& plain = *grid.picture(picked.type, side, ShapeGridComponent::Tint::none);
        const QImage& tinted =
            *grid.picture(picked.type, side, correct ? ShapeGridComponent::Tint::correct : ShapeGridComponent::Tint::wrong);
        const QPoint inPicture(side / 2, side / 2);
        const QRgb p = plain.pixel(inPicture), t = tinted.pixel(inPicture);
        QCOMPARE(qAlpha(p), 255);
        // A right pick keeps the colour (grey 1.0) at 80 % alpha, a wrong one scales it by 0x9E /
        // 255 at 50 %; premultiplied, each channel is plain × grey × alpha, within 1.
        const double grey = correct ? 1.0 : 0x9E / 255.0, alpha = correct ? 0.8 : 0.5;
        QVERIFY(qAbs(qAlpha(t) - 255 * alpha) <= 1);
        QVERIFY(qAbs(qRed(t) - qRed(p) * grey * alpha) <= 1);
        QVERIFY(qAbs(qGreen(t) - qGreen(p) * grey * alpha) <= 1);
        QVERIFY(qAbs(qBlue(t) - qBlue(p) * grey * alpha) <= 1);

        // Without the raster, whose pattern moves with the clock between two drawings.
        game.removeWhere([](pyrix::Component& child) { return dynamic_cast<raster::RasterComponent*>(&child); });
        window.frame();
        // Canvas point of the picture's middle pixel: its top-left is position minus size,
        // truncated, plus the in-picture point.
        const QPoint onCanvas(int(picked.position.x() - picked.size) + inPicture.x(),
                              int(picked.position.y() - picked.size) + inPicture.y());
        const QImage drawn = visualskillstest::renderGame(game);
        grid.isVisible = false;
        // The same frame with the grid hidden gives the colour under the picture.
        const QImage under = visualskillstest::renderGame(game);
        grid.isVisible = true;
        const QRgb d = drawn.pixel(onCanvas), u = under.pixel(onCanvas);
        // The picture lies at a fractional place: its pixel under this one is one of the nearest.
        bool matched = false;
        // Any pixel of the tinted picture's 3 × 3 neighbourhood may land here; one must match
        // within 2 on each channel.
        for (int dy = -1; dy <= 1 && !matched; ++dy)
            for (int dx = -1; dx <= 1 && !matched; ++dx) {
                const QRgb near = tinted.pixel(inPicture + QPoint(dx, dy));
                // Premultiplied source-over: result = tint + below × (1 - tint alpha).
                const auto over = [&](int tint, int below) { return tint + below * (1 - qAlpha(near) / 255.0); };
                matched = qAbs(qRed(d) - over(qRed(near), qRed(u))) <= 2 &&
                          qAbs(qGreen(d) - over(qGreen(near), qGreen(u))) <= 2 &&
                          qAbs(qBlue(d) - over(qBlue(near), qBlue(u))) <= 2;
            }
        QVERIFY(matched);
        // One copy per picture, size and tint.
        const int copies = grid.pictureCount();
        // Drawing again must not add copies to the picture cache.
        visualskillstest::renderGame(game);
        QCOMPARE(grid.pictureCount(), copies);
    }

    void everyPickCounts()
    {
        Played played;
        auto& window = played.window;
        PartialPerceptionWidget* screen = started(played);
        QVERIFY(screen);
        sweep(window);
        PartialPerceptionGame& game = screen->game();
        const std::vector<ShapeType> wrong = others(*game.fullGrid);
        click(window, pictureOf(*game.fullGrid, wrong[0]));
        // The same picture again, and a tap between pictures: nothing.
        click(window, pictureOf(*game.fullGrid, wrong[0]));
        window.clickCanvas({5, 5});
        // Repeating a picked picture and tapping off the pictures at (5, 5) add nothing, so only
        // the first pick counts.
        QCOMPARE(game.selectionCount, 1);
        click(window, pictureOf(*game.fullGrid, wrong[1]));
        // Two picks of three open no card; the third ends the round.
        QVERIFY(!window.slotCard());
        click(window, pictureOf(*game.fullGrid, wrong[2]));
        QCOMPARE(window.sound.played, QStringList(3, QStringLiteral("failed")));
        OverlayMessage* card = window.slotCard();
        QVERIFY(card);
        QCOMPARE(card->title(), QStringLiteral("再接再厉"));
        QCOMPARE(card->message(), QStringLiteral("正确: 0/3"));
        QCOMPARE(screen->statusText()->text(), QStringLiteral("训练结束，点击开始重新开始"));
        // At the end the grid stays visible but takes no more picks.
        QVERIFY(game.fullGrid->isLocked);
        QVERIFY(game.fullGrid->isVisible);

        // The card's button starts a new round straight into the sweep.
        QVERIFY(window.pressSlot(QStringLiteral("再来一局")));
        QVERIFY(game.isPlaying && game.isScanning);
        QVERIFY(!window.slotCard());
    }

    void aPerfectRoundSaysSo()
    {
        Played played;
        auto& window = played.window;
        PartialPerceptionWidget* screen = started(played);
        QVERIFY(screen);
        sweep(window);
        // Picking the three targets gives the perfect-round card.
        for (ShapeType target : kTargets)
            click(window, pictureOf(*screen->game().fullGrid, target));
        OverlayMessage* card = window.slotCard();
        QVERIFY(card);
        QCOMPARE(card->title(), QStringLiteral("你真棒！"));
        QCOMPARE(card->message(), QStringLiteral("全部正确"));
    }

    void aRestartWhilePickingOpensNoCard()
    {
        Played played;
        auto& window = played.window;
        PartialPerceptionWidget* screen = started(played);
        QVERIFY(screen);
        sweep(window);
        PartialPerceptionGame& game = screen->game();
        click(window, pictureOf(*game.fullGrid, kTargets[0]));
        // Opened while picking, the card offers restart and continue.
        screen->showTutorial();
        QCOMPARE(window.buttonsOf(kTutorial), (QStringList{QStringLiteral("重新开始"), QStringLiteral("继续训练")}));
        // The instructions pause nothing.
        const double elapsed = game.scanner->elapsed;
        QVERIFY(window.press(kTutorial, QStringLiteral("重新开始")));
        // Pending events are processed, so any deferred result card would already have appeared.
        QCoreApplication::processEvents();
        QVERIFY(!window.slotCard());
        QVERIFY(game.isPlaying && game.isScanning);
        QCOMPARE(game.selectionCount, 0);
        QCOMPARE(screen->statusText()->text(), QStringLiteral("记住扫描中显示的图形"));
        // After the restart the sweep runs anew, and its elapsed time moves.
        window.frames(10);
        QVERIFY(game.scanner->elapsed > 0 && game.scanner->elapsed != elapsed);
        screen->showTutorial();
        window.frames(10);
        // With the card shown, 10 more frames push elapsed past 10 / 60 s: the card does not stop
        // the sweep.
        QVERIFY(game.scanner->elapsed > 10.0 / 60);
    }
};

QTEST_MAIN(TestPartialPerception)
#include "test_partial_perception.moc"
