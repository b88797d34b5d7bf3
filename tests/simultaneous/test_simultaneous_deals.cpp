// Every game of the family that deals at random deals from its one generator,
// seeded from the screen's services: two screens opened with the same seed
// deal the same, to the last number, and another seed deals otherwise. Each
// screen is opened and started the way a patient starts it, and its deal is
// read where the patient first sees it: the table, the layout, the bricks,
// the animal, the grids, the balloons, or what comes down in the first
// seconds of play.

#define QTEST_QPA_MOUSE_HANDLING

#include "games/binocular_vision/simultaneously_view/animal_frame/animal_frame_widget.h"
#include "games/binocular_vision/simultaneously_view/bounce_ball/bounce_ball_widget.h"
#include "games/binocular_vision/simultaneously_view/cat_fish/cat_fish_widget.h"
#include "games/binocular_vision/simultaneously_view/connect_dots_sv/connect_dots_widget.h"
#include "games/binocular_vision/simultaneously_view/duck_balloon/duck_balloon_widget.h"
#include "games/binocular_vision/simultaneously_view/find_difference/find_difference_widget.h"
#include "games/binocular_vision/simultaneously_view/save_bee_sv/save_bee_widget.h"
#include "games/binocular_vision/simultaneously_view/schulte_grid/schulte_grid_widget.h"
#include "games/binocular_vision/simultaneously_view/shoot_balloon_sv/shoot_balloon_widget.h"
#include "games/binocular_vision/simultaneously_view/ski_game/ski_game_widget.h"
#include "simultaneous_fixture.h"
#include "support/hang_guard.h"

#include <QtTest>
#include <map>

namespace {

using simultaneoustest::Played;
using Deal = QStringList;

QString number(double value) { return QString::number(value, 'g', 17); }

QString at(const pyrix::Vec2& point) { return number(point.x()) + QLatin1Char(',') + number(point.y()); }

QString colour(bool red) { return red ? QStringLiteral("red") : QStringLiteral("blue"); }

// One thing dealt: its parts, apart.
QString entry(const QStringList& parts) { return parts.join(QLatin1Char(' ')); }

// The two screens that keep their instructions in the overlay slot, answered by "好的".
template <typename Screen>
bool startFromTheSlot(Played<Screen>& played, quint32 seed)
{
    return played.open({.seed = seed}) &&
           QTest::qWaitFor([&] { return played.window.slotCard() != nullptr; }, kittest::kHangGuardMs) &&
           played.window.pressSlot(QStringLiteral("好的")) && played.game().isPlaying;
}

// Opened, up to the instructions, for the games that deal as they load.
template <typename Screen>
bool openToTheInstructions(Played<Screen>& played, quint32 seed)
{
    return played.open({.seed = seed}) && played.instructionsShown();
}

Deal schulteTable(quint32 seed)
{
    Played<schulte_grid::SchulteGridWidget> played;
    if (!played.start({.seed = seed}, QStringLiteral("训练前，请配戴红蓝眼镜")))
        return {};
    Deal deal;
    for (const auto& row : played.game().cells)
        for (const auto& cell : row)
            deal << QString::number(cell->number);
    return deal;
}

Deal findDifferenceLayout(quint32 seed)
{
    Played<find_difference::FindDifferenceWidget> played;
    if (!played.start({.seed = seed}))
        return {};
    Deal deal;
    for (const auto* half : {&played.game().leftElements, &played.game().rightElements})
        for (const auto& element : *half)
            deal << entry({element->imagePath, colour(element->isRed)});
    for (const auto& [left, right] : played.game().differences)
        deal << QStringLiteral("differs at %1").arg(left);
    return deal;
}

Deal bounceBallBricks(quint32 seed)
{
    Played<bounce_ball::BounceBallSVWidget> played;
    if (!played.start({.seed = seed}))
        return {};
    Deal deal;
    for (const auto& brick : played.game().bricks)
        deal << brick->color.name();
    deal << entry({QStringLiteral("serve"), at(played.game().ball->velocity)});
    return deal;
}

Deal animalFramePlace(quint32 seed)
{
    Played<animal_frame::AnimalFrameWidget> played;
    if (!openToTheInstructions(played, seed))
        return {};
    const auto& animal = *played.game().currentAnimal;
    return {animal.imagePath, at(pyrix::Vec2(animal.position()))};
}

Deal connectDotsGrids(quint32 seed)
{
    Played<connect_dots_sv::ConnectDotsWidget> played;
    if (!openToTheInstructions(played, seed))
        return {};
    Deal deal;
    for (const auto* dots : {&played.game().leftDots, &played.game().rightDots})
        for (const auto& dot : *dots)
            deal << colour(dot->isRed);
    for (const auto& line : played.game().referenceLines)
        deal << entry({at(line->start), QStringLiteral("to"), at(line->end)});
    return deal;
}

Deal shootBalloonBalloons(quint32 seed)
{
    Played<shoot_balloon_sv::ShootBalloonWidget> played;
    if (!openToTheInstructions(played, seed))
        return {};
    Deal deal;
    for (const auto& balloon : played.game().balloons)
        deal << entry({at(pyrix::Vec2(balloon->position())), number(balloon->size().x()), colour(balloon->isRed)});
    return deal;
}

Deal duckBalloonLetters(quint32 seed)
{
    Played<duck_balloon::DuckBalloonWidget> played;
    if (!played.start({.seed = seed}))
        return {};
    Deal deal = played.game().currentLetters;
    for (const auto& balloon : played.game().balloons)
        deal << entry({balloon->letter, at(pyrix::Vec2(balloon->position())), colour(balloon->isRed)});
    return deal;
}

Deal catFishMushrooms(quint32 seed)
{
    Played<cat_fish::CatFishWidget> played;
    if (!played.start({.seed = seed}))
        return {};
    // Three seconds of play: a few mushrooms on their way down.
    played.window.frames(180);
    Deal deal;
    for (const auto& fish : played.game().fishes)
        deal << entry({at(pyrix::Vec2(fish->position())), number(fish->size().x()), number(fish->fallSpeed)});
    return deal;
}

Deal saveBeeSpiders(quint32 seed)
{
    Played<save_bee_sv::SaveBeeWidget> played;
    if (!startFromTheSlot(played, seed))
        return {};
    // Three spiders, where they come in: no frame moves them.
    played.advance(3 * save_bee_sv::SaveBeeGame::kSpawnMs);
    Deal deal;
    for (const auto& spider : played.game().spiders)
        deal << entry({spider->letter, at(pyrix::Vec2(spider->position())), colour(spider->isRed)});
    return deal;
}

Deal skiTrack(quint32 seed)
{
    Played<ski_game::SkiGameWidget> played;
    if (!startFromTheSlot(played, seed))
        return {};
    // Four and a half seconds down the track: two things have come, neither yet at the skier.
    played.window.frames(270);
    const auto& game = played.game();
    Deal deal{game.skier->color().name()};
    for (const auto& obstacle : game.obstacles)
        deal << entry({QStringLiteral("obstacle"), number(obstacle->position().x()), obstacle->paint.color().name()});
    for (const auto& cake : game.cakes)
        deal << entry({QStringLiteral("cake"), number(cake->position().x()), cake->paint.color().name()});
    return deal;
}

const std::map<QString, Deal (*)(quint32)>& dealers()
{
    static const std::map<QString, Deal (*)(quint32)> all{
        {QStringLiteral("舒尔特表"), schulteTable},        {QStringLiteral("找差异"), findDifferenceLayout},
        {QStringLiteral("反弹球"), bounceBallBricks},      {QStringLiteral("框套动物"), animalFramePlace},
        {QStringLiteral("对点连线"), connectDotsGrids},    {QStringLiteral("射气球"), shootBalloonBalloons},
        {QStringLiteral("接蘑菇"), catFishMushrooms},      {QStringLiteral("抢救蜜蜂"), saveBeeSpiders},
        {QStringLiteral("小鸭扑字母"), duckBalloonLetters}, {QStringLiteral("滑雪"), skiTrack},
    };
    return all;
}

} // namespace

class TestSimultaneousDeals : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aSeedRepeatsTheDeal_data()
    {
        QTest::addColumn<QString>("game");
        for (const auto& [name, dealer] : dealers())
            QTest::newRow(name.toUtf8().constData()) << name;
    }
    void aSeedRepeatsTheDeal()
    {
        QFETCH(QString, game);
        const auto dealer = dealers().at(game);
        const Deal first = dealer(7);
        QVERIFY(!first.isEmpty());
        QCOMPARE(dealer(7), first);
        const Deal other = dealer(8);
        QVERIFY(!other.isEmpty());
        QVERIFY2(other != first, qPrintable(first.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TestSimultaneousDeals)
#include "test_simultaneous_deals.moc"
