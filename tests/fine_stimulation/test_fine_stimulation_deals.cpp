// Every game of the family that deals at random, opened twice with one seed:
// both openings deal the same, round after round, and another seed deals
// otherwise. The deals are read as a person would note them: where the points
// lie, which fruit lies where, where the wire starts and the gaps stand.

#define QTEST_QPA_MOUSE_HANDLING

#include "fine_stimulation_fixture.h"
#include "games/fine_stimulation/game1/game1_widget.h"
#include "games/fine_stimulation/game2/game2_widget.h"
#include "games/fine_stimulation/memory_match/memory_match_widget.h"
#include "games/fine_stimulation/wire_thread/wire_thread_widget.h"

#include <QtTest>
#include <functional>

namespace {

QString place(const pyrix::Vec2& at) { return QStringLiteral("(%1,%2)").arg(at.x()).arg(at.y()); }

// 精细描点: the first point and the two that follow it, each tapped.
QString tappedPoints(quint32 seed)
{
    finetest::Played<game1::Game1Widget> played;
    if (!played.start(QStringLiteral("开始训练"), {.seed = seed}))
        return {};
    QStringList points;
    for (int i = 0; i < 3; ++i) {
        played.window.frame();
        const pyrix::Vec2 at = played.game().currentTarget->position();
        points << place(at);
        played.window.clickCanvas(at.toOffset());
    }
    return played.game().score == 3 ? points.join(QLatin1Char(' ')) : QString();
}

// 连线: three pairs, each connected.
QString connectedPairs(quint32 seed)
{
    finetest::Played<game2::Game2Widget> played;
    if (!played.start(QStringLiteral("好的"), {.seed = seed}))
        return {};
    QStringList pairs;
    for (int i = 0; i < 3; ++i) {
        played.window.frame();
        const pyrix::Vec2 from = played.game().point1->position();
        const pyrix::Vec2 to = played.game().point2->position();
        pairs << place(from) + QLatin1Char('-') + place(to);
        played.drag(from.toOffset(), to.toOffset());
    }
    return played.game().score == 3 ? pairs.join(QLatin1Char(' ')) : QString();
}

// 记忆找相同: the deck of the first game and of the one "重新开始" deals.
QString dealtDecks(quint32 seed)
{
    finetest::Played<memory_match::MemoryMatchWidget> played;
    if (!played.start(QStringLiteral("开始训练"), {.seed = seed}))
        return {};
    const auto deck = [&] {
        QStringList fruits;
        for (const memory_match::CardPtr& card : played.game().cards)
            fruits << card->imagePath.section(QLatin1Char('/'), -1);
        return fruits.join(QLatin1Char(','));
    };
    const QString first = deck();
    kittest::clickCentreOf(played.screen->helpButton());
    if (!played.pressSlot(QStringLiteral("重新开始")))
        return {};
    return first + QLatin1Char(' ') + deck();
}

// 穿钢丝: the wire's start and the walls' gaps of the first level and of the next.
QString levelLayouts(quint32 seed)
{
    finetest::Played<wire_thread::WireThreadWidget> played;
    if (!played.start(QStringLiteral("知道了"), {.seed = seed}))
        return {};
    const auto layout = [&] {
        QStringList walls{place(played.game().wire->startPoint)};
        for (const auto& wall : played.game().obstacles)
            walls << place(wall->position());
        return walls.join(QLatin1Char(','));
    };
    const QString first = layout();
    played.game().startNewLevel();
    return first + QLatin1Char(' ') + layout();
}

using Deal = std::function<QString(quint32 seed)>;

} // namespace

Q_DECLARE_METATYPE(Deal)

class TestFineStimulationDeals : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneSeedDealsTheSameAnotherOtherwise_data()
    {
        QTest::addColumn<Deal>("deal");
        QTest::newRow("精细描点") << Deal(tappedPoints);
        QTest::newRow("连线") << Deal(connectedPairs);
        QTest::newRow("记忆找相同") << Deal(dealtDecks);
        QTest::newRow("穿钢丝") << Deal(levelLayouts);
    }
    void oneSeedDealsTheSameAnotherOtherwise()
    {
        QFETCH(Deal, deal);
        const QString first = deal(7);
        QVERIFY(!first.isEmpty());
        QCOMPARE(deal(7), first);
        const QString other = deal(8);
        QVERIFY(!other.isEmpty());
        QVERIFY2(other != first, qPrintable(first));
    }
};

QTEST_MAIN(TestFineStimulationDeals)
#include "test_fine_stimulation_deals.moc"
