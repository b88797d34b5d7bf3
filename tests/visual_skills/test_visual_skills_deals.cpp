// The deals of the visual-skills games come from the seed of their screen's
// services: two screens opened with one seed deal the same round, picture for
// picture, and a screen with another seed deals otherwise somewhere. Each row
// starts a round as the instructions do (through the game's PlayControl) and
// reads what was dealt, far enough into the round to see every random draw
// of it (the hat shuffle's swaps, the grid after the sweep, a few saucers).

#include "games/kit/play_control.h"
#include "games/visual_skills/animal_link/animal_link_widget.h"
#include "games/visual_skills/animal_link/components/animal_tile.h"
#include "games/visual_skills/hand_eye/pipe/pipe_widget.h"
#include "games/visual_skills/hat_shuffle/hat_shuffle_widget.h"
#include "games/visual_skills/letter_search/letter_search_widget.h"
#include "games/visual_skills/partial_perception/partial_perception_widget.h"
#include "games/visual_skills/partial_perception/scanning_component.h"
#include "games/visual_skills/partial_perception/shape_grid_component.h"
#include "games/visual_skills/puzzle/components/puzzle_piece.h"
#include "games/visual_skills/puzzle/puzzle_widget.h"
#include "games/visual_skills/schulte_table/schulte_table_widget.h"
#include "games/visual_skills/spot_difference/shape_scene.h"
#include "games/visual_skills/spot_difference/spot_difference_widget.h"
#include "games/visual_skills/ufo_shooting/ufo_shooting_widget.h"
#include "visual_skills_fixture.h"

#include <QtTest>
#include <functional>
#include <map>
#include <optional>

namespace {

// What a round dealt, a line for each thing drawn.
using Deal = QStringList;

QString point(const pyrix::Vec2& at) { return QStringLiteral("%1,%2").arg(at.x()).arg(at.y()); }

// The screen opened with `seed`, a round started, and `read` of what it dealt;
// nothing when the screen did not come up.
template <typename Screen>
std::optional<Deal> dealt(quint32 seed, const std::function<Deal(visualskillstest::Played<Screen>&)>& read)
{
    visualskillstest::Played<Screen> played;
    if (!played.open({.seed = seed}))
        return std::nullopt;
    PlayControl& round = played.game();
    round.start();
    return read(played);
}

Deal spotDifference(visualskillstest::Played<spot_difference::SpotDifferenceWidget>& played)
{
    Deal deal;
    for (const auto* scene : {played.game().leftScene.get(), played.game().rightScene.get()})
        for (const spot_difference::ShapeData& shape : scene->shapes)
            deal << shape.imagePath + QLatin1Char('@') + point(shape.position);
    return deal;
}

Deal partialPerception(visualskillstest::Played<partial_perception::PartialPerceptionWidget>& played)
{
    using namespace partial_perception;
    const auto shapes = [&played](const QString& phase) {
        Deal lines;
        for (const ShapeData& shape : played.game().fullGrid->shapes)
            lines << phase + QString::number(int(shape.type)) + QLatin1Char('@') + point(shape.position);
        return lines;
    };
    // The scatter of the sweep, then the grid of nine it leaves.
    Deal deal = shapes(QStringLiteral("swept "));
    played.window.frames(int(ScanningComponent::kDuration * 60) + 10);
    return deal << shapes(QStringLiteral("grid "));
}

Deal hatShuffle(visualskillstest::Played<hat_shuffle::HatShuffleWidget>& played)
{
    using hat_shuffle::HatShuffleGame;
    Deal deal{QStringLiteral("ball %1").arg(played.game().ballPosition)};
    // Remembering, then every swap of level 1 and the pause after it.
    played.advance(HatShuffleGame::kMemoriseMs + HatShuffleGame::swapsOf(1) * 2 * HatShuffleGame::kSwapMs + 100);
    for (const auto& [first, second] : played.game().swapLog())
        deal << QStringLiteral("swap %1 %2").arg(first).arg(second);
    return deal;
}

Deal schulteTable(visualskillstest::Played<schulte_table::SchulteTableWidget>& played)
{
    Deal deal;
    for (const auto& cell : played.game().cells)
        deal << QString::number(cell->number);
    return deal;
}

Deal letterSearch(visualskillstest::Played<letter_search::LetterSearchWidget>& played)
{
    Deal deal{QStringLiteral("target ") + played.game().targetLetter};
    for (const auto& letter : played.game().letters)
        deal << letter->letter;
    return deal;
}

Deal pipe(visualskillstest::Played<hand_eye::pipe::PipeWidget>& played)
{
    Deal deal;
    for (const auto& segment : played.game().pipe->segments())
        deal << point(segment.start) + QStringLiteral(" to ") + point(segment.end);
    return deal;
}

Deal animalLink(visualskillstest::Played<animal_link::AnimalLinkWidget>& played)
{
    Deal deal;
    for (const auto& row : played.game().board->grid) {
        QString line;
        for (const animal_link::TilePtr& tile : row)
            line += tile ? QString::number(int(tile->type)) : QStringLiteral("-");
        deal << line;
    }
    return deal;
}

Deal ufoShooting(visualskillstest::Played<ufo_shooting::UfoShootingWidget>& played)
{
    ufo_shooting::UfoShootingGame& game = played.game();
    for (int i = 0; i < 8; ++i)
        game.spawnUfo();
    Deal deal;
    for (const ufo_shooting::UfoPtr& ufo : game.ufos)
        deal << point(ufo->position()) + QStringLiteral(" hp %1 v %2").arg(ufo->hp).arg(ufo->velocity.x());
    return deal;
}

Deal puzzleGame(visualskillstest::Played<puzzle::PuzzleWidget>& played)
{
    Deal deal{played.game().currentImagePath};
    for (const puzzle::PiecePtr& piece : played.game().pieces)
        deal << point(piece->position());
    return deal;
}

// A screen of the type `read` reads, opened with a seed.
template <typename Screen>
std::function<std::optional<Deal>(quint32)> dealing(Deal (*read)(visualskillstest::Played<Screen>&))
{
    return [read](quint32 seed) { return dealt<Screen>(seed, read); };
}

std::optional<Deal> dealOf(const QString& game, quint32 seed)
{
    static const std::map<QString, std::function<std::optional<Deal>(quint32)>> games{
        {QStringLiteral("spot difference"), dealing(spotDifference)},
        {QStringLiteral("partial perception"), dealing(partialPerception)},
        {QStringLiteral("hat shuffle"), dealing(hatShuffle)},
        {QStringLiteral("schulte table"), dealing(schulteTable)},
        {QStringLiteral("letter search"), dealing(letterSearch)},
        {QStringLiteral("pipe"), dealing(pipe)},
        {QStringLiteral("animal link"), dealing(animalLink)},
        {QStringLiteral("ufo shooting"), dealing(ufoShooting)},
        {QStringLiteral("puzzle"), dealing(puzzleGame)},
    };
    return games.at(game)(seed);
}

} // namespace

class TestVisualSkillsDeals : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneSeedDealsOneRound_data()
    {
        QTest::addColumn<QString>("game");
        for (const char* game : {"spot difference", "partial perception", "hat shuffle", "schulte table", "letter search",
                                 "pipe", "animal link", "ufo shooting", "puzzle"})
            QTest::newRow(game) << QString::fromLatin1(game);
    }
    void oneSeedDealsOneRound()
    {
        QFETCH(QString, game);
        const std::optional<Deal> first = dealOf(game, 7);
        const std::optional<Deal> again = dealOf(game, 7);
        const std::optional<Deal> other = dealOf(game, 8);
        QVERIFY(first && again && other);
        QVERIFY(!first->isEmpty());
        QCOMPARE(*again, *first);
        QVERIFY2(*other != *first, qPrintable(first->join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(TestVisualSkillsDeals)
#include "test_visual_skills_deals.moc"
