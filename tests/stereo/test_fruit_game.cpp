// "捡水果" on its real screen: the field's limit, the picture pairs at their
// depths in real renders, real drags that score before the release or are cut
// off by a wrong basket, the limit through scoring and spawning, the clock
// with its pause, and the end of a game.

#define QTEST_QPA_MOUSE_HANDLING
#include "stereo_fixture.h"
#include "games/binocular_vision/stereoscopic_view/fruit_game/components/score_text.h"
#include "games/binocular_vision/stereoscopic_view/fruit_game/fruit_game_widget.h"

#include <QLabel>
#include <QtTest>

using namespace fruit_game;
using Played = stereotest::Played<FruitGameWidget>;

Q_DECLARE_METATYPE(StereoDepth)

namespace {

const QString kTutorialLine = QStringLiteral("3. 拖动水果到对应远近的篮子中");

bool started(Played& played)
{
    return played.open() && played.window.press(kTutorialLine, QStringLiteral("开始训练")) && played.game().isPlaying;
}

std::shared_ptr<Fruit> fruitOf(FruitGame& game, StereoDepth depth)
{
    for (const auto& fruit : game.fruits)
        if (fruit->depth == depth)
            return fruit;
    return nullptr;
}

QPointF centreOf(const pyrix::PositionComponent& component)
{
    return {component.position().x() + component.size().x() / 2, component.position().y() + component.size().y() / 2};
}

int scoreTexts(FruitGame& game, const QString& text)
{
    int count = 0;
    for (int i = 0; i < game.children().size(); ++i)
        if (auto* label = dynamic_cast<ScoreText*>(&game.children().at(i)); label && label->text() == text)
            ++count;
    return count;
}

} // namespace

class TestFruitGame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fieldHoldsItsLimit_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<int>("limit");
        QTest::newRow("1200 × 700: capped at 10") << QSize(1200, 700) << 10;
        QTest::newRow("1280 × 720") << QSize(1280, 720) << 10;
        QTest::newRow("600 × 400: area for 8") << QSize(600, 400) << 8;
        QTest::newRow("too low for a fruit") << QSize(600, 250) << 0;
    }
    void fieldHoldsItsLimit()
    {
        QFETCH(QSize, canvas);
        QFETCH(int, limit);
        Played played(canvas);
        QVERIFY(played.open());
        FruitGame& game = played.game();
        QCOMPARE(game.fruitLimit(), limit);
        QCOMPARE(int(game.fruits.size()), std::max(limit, 0));
        if (limit >= 3)
            for (StereoDepth depth : kDepths)
                QVERIFY(fruitOf(game, depth));
        // The baskets: gap, close, gap, middle, gap, distant, gap; 10 px above the bottom.
        const double gap = (canvas.width() - 360) / 4.0;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(game.baskets[size_t(i)]->depth, kDepths[size_t(i)]);
            QCOMPARE(game.baskets[size_t(i)]->position().x(), gap + i * (gap + 120));
            QCOMPARE(game.baskets[size_t(i)]->position().y(), canvas.height() - 110.0);
        }
    }

    // Red is drawn at −d/2: a close fruit shows blue on the left and red on
    // the right, a distant one the reverse, a middle one one black picture.
    void pairsShowTheirDepth_data()
    {
        QTest::addColumn<StereoDepth>("depth");
        QTest::addColumn<double>("disparity");
        QTest::newRow("close") << StereoDepth::close << -10.0;
        QTest::newRow("middle") << StereoDepth::middle << 0.0;
        QTest::newRow("distant") << StereoDepth::distant << 10.0;
    }
    void pairsShowTheirDepth()
    {
        QFETCH(StereoDepth, depth);
        QFETCH(double, disparity);
        Played played;
        QVERIFY(played.open());
        FruitGame& game = played.game();
        // Apart from each other, so that each copy's pixels can be told.
        for (size_t i = 0; i < game.fruits.size(); ++i)
            game.fruits[i]->setPosition(pyrix::Vec2(150 + 105 * double(i), 100));
        const auto fruit = fruitOf(game, depth);
        const QImage frame = stereotest::renderGame(game);
        const QRect fruitArea = QRectF(fruit->position().x() - 8, 100, 96, 80).toAlignedRect();
        QVERIFY2(std::abs(stereotest::measuredDisparity(frame, fruitArea, true) - disparity) < 0.5,
                 qPrintable(QString::number(stereotest::measuredDisparity(frame, fruitArea, true))));
        const auto& basket = game.baskets[size_t(int(depth))];
        const QRect basketArea = QRectF(basket->position().x() - 8, basket->position().y(), 136, 100).toAlignedRect();
        QVERIFY(std::abs(stereotest::measuredDisparity(frame, basketArea, true) - disparity) < 0.5);
        if (disparity < 0)
            QVERIFY(stereotest::copyCentre(frame, fruitArea, stereotest::blueOrBlack)
                    < stereotest::copyCentre(frame, fruitArea, stereotest::redOrBlack));
        // Between the pictures the dotted magenta field.
        QCOMPARE(frame.pixel(2, 2), stereotest::kMagenta);
    }

    // The fruit scores the moment its centre enters its basket, while the
    // button is still down; the pointer that keeps moving the removed fruit
    // afterwards does no harm.
    void scoresBeforeTheRelease()
    {
        Played played;
        QVERIFY(started(played));
        FruitGame& game = played.game();
        const auto fruit = fruitOf(game, StereoDepth::middle);
        const auto& basket = game.baskets[1];
        const QPointF grip = centreOf(*fruit) + QPointF(7, -5);
        played.window.pressAt(grip);
        const QPointF target = centreOf(*basket);
        for (int step = 1; step <= 4; ++step)
            played.window.moveTo(grip + (target + QPointF(7, -5) - grip) * step / 4.0);
        QVERIFY(fruit->isDragging);
        QVERIFY((centreOf(*fruit) - target).manhattanLength() < 1);
        const int limit = game.fruitLimit();
        game.update(1.0 / 60);
        played.window.frame();
        QCOMPARE(game.score, 10);
        QCOMPARE(played.screen->scoreLabel()->text(), QStringLiteral("分数\n10"));
        QCOMPARE(played.window.sound.played, QStringList{QStringLiteral("success")});
        QCOMPARE(scoreTexts(game, QStringLiteral("+10")), 1);
        QVERIFY(std::find(game.fruits.begin(), game.fruits.end(), fruit) == game.fruits.end());
        // Replaced at once: the list holds the limit again.
        QCOMPARE(int(game.fruits.size()), limit);
        played.window.moveTo(QPointF(640, 300));
        played.window.frame();
        played.window.moveTo(target);
        game.update(1.0 / 60);
        played.window.releaseAt(target);
        played.window.frame();
        QCOMPARE(game.score, 10);
        QVERIFY(!fruit->isMounted());
    }

    void wrongBasketCutsTheDrag_data()
    {
        QTest::addColumn<int>("scoreBefore");
        QTest::addColumn<int>("scoreAfter");
        QTest::addColumn<QString>("shown");
        QTest::newRow("at 0") << 0 << 0 << QStringLiteral("+0");
        QTest::newRow("at 3") << 3 << 0 << QStringLiteral("-3");
        QTest::newRow("at 20") << 20 << 15 << QStringLiteral("-5");
    }
    void wrongBasketCutsTheDrag()
    {
        QFETCH(int, scoreBefore);
        QFETCH(int, scoreAfter);
        QFETCH(QString, shown);
        Played played;
        QVERIFY(started(played));
        FruitGame& game = played.game();
        game.score = scoreBefore;
        const auto fruit = fruitOf(game, StereoDepth::close);
        const pyrix::Vec2 home = fruit->originalPosition;
        const QPointF grip = centreOf(*fruit);
        played.window.pressAt(grip);
        const QPointF wrong = centreOf(*game.baskets[2]);
        played.window.moveTo((grip + wrong) / 2);
        played.window.moveTo(wrong);
        game.update(1.0 / 60);
        played.window.frame();
        QCOMPARE(game.score, scoreAfter);
        QCOMPARE(played.window.sound.played, QStringList{QStringLiteral("failed")});
        QCOMPARE(scoreTexts(game, shown), 1);
        // Cut off with the button still down: the pointer no longer moves it.
        QVERIFY(!fruit->isDragging);
        QVERIFY(fruit->isReturning);
        const pyrix::Vec2 cutAt = fruit->position();
        played.window.moveTo(wrong + QPointF(-200, -50));
        QCOMPARE(fruit->position(), cutAt);
        // Home at 1500 px/s, and judged no more on the way.
        const double way = (home - cutAt).length();
        played.run(way / 1500 / 2);
        QVERIFY(fruit->position() != home);
        played.run(way / 1500 / 2 + 0.1);
        QCOMPARE(fruit->position(), home);
        QVERIFY(!fruit->isReturning);
        played.window.releaseAt(wrong + QPointF(-200, -50));
        QCOMPARE(played.window.sound.played.size(), 1);
    }

    // Let go anywhere, a fruit flies home; caught on the way, it stops there.
    void caughtOnItsWayHome()
    {
        Played played;
        QVERIFY(started(played));
        FruitGame& game = played.game();
        const auto fruit = fruitOf(game, StereoDepth::distant);
        // Alone on the field: its way home may cross another fruit, which
        // would take the catching press.
        for (const auto& other : std::vector(game.fruits))
            if (other != fruit) {
                game.remove(other);
                std::erase(game.fruits, other);
            }
        played.window.frame();
        const QPointF grip = centreOf(*fruit);
        const QPointF away = grip.y() < 300 ? grip + QPointF(0, 150) : grip - QPointF(0, 150);
        played.window.pressAt(grip);
        played.window.moveTo(away);
        played.window.releaseAt(away);
        played.run(0.05);
        QVERIFY(fruit->isReturning);
        const QPointF caught = centreOf(*fruit);
        played.window.pressAt(caught);
        QVERIFY(!fruit->isReturning);
        played.run(0.2);
        QCOMPARE(centreOf(*fruit), caught);
        played.window.releaseAt(caught);
        played.run(1);
        QCOMPARE(fruit->position(), fruit->originalPosition);
        QCOMPARE(game.score, 0);
    }

    // At the limit the 3-s spawn does nothing; the limit counts the list.
    void limitHoldsThroughTheSpawn()
    {
        Played played(QSize(600, 400));
        QVERIFY(started(played));
        FruitGame& game = played.game();
        QCOMPARE(int(game.fruits.size()), 8);
        played.run(9.5, 0.5);
        played.window.frame();
        QCOMPARE(int(game.fruits.size()), 8);
        // Below it, the next spawn tops the field up by one.
        game.remove(game.fruits.back());
        game.fruits.pop_back();
        game.spawnTimer = 0;
        played.run(2.5, 0.5);
        QCOMPARE(int(game.fruits.size()), 7);
        played.run(0.5, 0.5);
        QCOMPARE(int(game.fruits.size()), 8);
    }

    // Play time stops under the instructions and goes on with "继续训练";
    // after 3600 s of play the field empties and the end dialog shows the
    // score; "重新开始" deals a new field with score 0.
    void clockPauseAndEnd()
    {
        Played played;
        QVERIFY(started(played));
        FruitGame& game = played.game();
        played.run(10, 0.5);
        kittest::clickCentreOf(played.screen->helpButton());
        QVERIFY(played.window.card(kTutorialLine));
        QVERIFY(!game.isPlaying);
        played.run(100, 1);
        QCOMPARE(game.elapsedTime, 10.0);
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("继续训练")));
        QVERIFY(game.isPlaying);
        game.score = 30;
        played.run(3590, 1);
        QVERIFY(!game.isPlaying);
        QVERIFY(game.fruits.empty());
        QVERIFY(played.window.card(QStringLiteral("本轮结束\n得分: 30")));
        QCOMPARE(played.screen->timeLeft(), 0);
        QVERIFY(played.window.press(QStringLiteral("本轮结束\n得分: 30"), QStringLiteral("重新开始")));
        QVERIFY(game.isPlaying);
        QCOMPARE(game.score, 0);
        QCOMPARE(played.screen->scoreLabel()->text(), QStringLiteral("分数\n0"));
        QCOMPARE(int(game.fruits.size()), 10);
        for (StereoDepth depth : kDepths)
            QVERIFY(fruitOf(game, depth));
    }

    // The hint and the score let the pointer through to the fruits below.
    void textsPassThePointer()
    {
        Played played;
        QVERIFY(played.open());
        FruitGameWidget& screen = *played.screen;
        for (QWidget* text : {static_cast<QWidget*>(screen.hintLabel()), static_cast<QWidget*>(screen.scoreLabel())}) {
            const QPoint at = text->mapTo(&screen, text->rect().center());
            QWidget* hit = screen.childAt(at);
            QVERIFY2(hit != text && !text->isAncestorOf(hit),
                     hit ? hit->metaObject()->className() : "nothing");
        }
        QWidget* underHint = screen.childAt(screen.hintLabel()->mapTo(&screen, screen.hintLabel()->rect().center()));
        QVERIFY2(underHint == screen.gameView() || screen.gameView()->isAncestorOf(underHint),
                 underHint ? underHint->metaObject()->className() : "nothing");
    }
};

QTEST_MAIN(TestFruitGame)
#include "test_fruit_game.moc"
