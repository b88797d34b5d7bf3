/*
 * Data tests for the eight game lists and the web game entries. No widget is shown apart from the
 * screens each entry creates. allLists() orders the lists so that index i stands for
 * gameList(i+1). The tests compare each list's size, category index, exact names and stimulation
 * modes, and check that every screen factory returns a screen.
 */
#include "pages/game_lists.h"
#include "pages/pending_game_screen.h"

#include <QtTest>
#include <memory>

namespace {
std::vector<const std::vector<GameInfo>*> allLists()
{
    return {&gameList1(), &gameList2(), &gameList3(), &gameList4(),
            &gameList5(), &gameList6(), &gameList7(), &gameList8()};
}

QStringList names(const std::vector<GameInfo>& list)
{
    QStringList out;
    for (const GameInfo& info : list)
        out << info.name;
    return out;
}
} // namespace

class TestGameLists : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyListHoldsItsCategory_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("count");
        // Sizes of gameList1 to gameList8, which add up to the 63 entries checked below.
        const int counts[] = {7, 9, 10, 8, 9, 7, 6, 7};
        for (int i = 0; i < 8; ++i)
            QTest::newRow(qPrintable(QStringLiteral("gameList%1").arg(i + 1))) << i << counts[i];
    }

    void everyListHoldsItsCategory()
    {
        QFETCH(int, list);
        QFETCH(int, count);
        const auto& entries = *allLists()[static_cast<size_t>(list)];
        // An entry's type index must equal its list's zero-based position, so every gameList3
        // entry has index 2.
        QCOMPARE(int(entries.size()), count);
        for (const GameInfo& info : entries)
            QCOMPARE(info.type.index(), list);
    }

    void sixtyThreeEntriesInAll()
    {
        size_t total = 0;
        for (const auto* list : allLists())
            total += list->size();
        QCOMPARE(total, size_t(63));
        // The web game table is separate from the lists and holds 20 entries.
        QCOMPARE(webGameEntries().size(), size_t(20));
    }

    void namesAreWrittenExactly()
    {
        // The exact characters matter. The first and last names of gameList2 use a spaced em dash,
        // while the second uses a plain hyphen.
        QCOMPARE(names(gameList2()).first(), QStringLiteral("视觉辨别 — 找差异"));
        QCOMPARE(names(gameList2())[1], QStringLiteral("视觉认知 - 局部感知"));
        QCOMPARE(names(gameList2()).last(), QStringLiteral("视觉思维 — 拼图"));
        QCOMPARE(names(gameList4())[4], QStringLiteral("随机点融合（E字方向）"));
        QCOMPARE(names(gameList5()).last(), QStringLiteral("动态随机点（找匹配）"));
        QCOMPARE(names(gameList6()).first(), QStringLiteral("gabor斑E字开口方向"));
        QCOMPARE(names(gameList8()).last(), QStringLiteral("找相同（小鸟）"));
    }

    void contrastAndInformationListsShareTwoNames()
    {
        for (const QString& name : {QStringLiteral("点数字"), QStringLiteral("找不同")}) {
            QVERIFY(names(gameList7()).contains(name));
            QVERIFY(names(gameList8()).contains(name));
        }
        // The two shared names lead to different pages: web entry 9 is the contrast version and
        // web entry 16 the info version.
        QCOMPARE(webGameEntries()[9].gamePath, QStringLiteral("web-mobile-game_contrast_num/index.html"));
        QCOMPARE(webGameEntries()[16].gamePath, QStringLiteral("web-mobile-game_info_num/index.html"));
    }

    void onlyTheProgrammesAreStimulationScreens()
    {
        QCOMPARE(gameList1()[5].widget.stimulateMode, std::optional(stimulate_raster::StimulateMode::a));
        QCOMPARE(gameList1()[6].widget.stimulateMode, std::optional(stimulate_raster::StimulateMode::b));
        int programmes = 0;
        for (const auto* list : allLists())
            for (const GameInfo& info : *list)
                programmes += info.widget.stimulateMode.has_value();
        // Only gameList1 entries 5 and 6 carry a mode (A and B), and no other entry in any list
        // has one.
        QCOMPARE(programmes, 2);
    }

    void everyEntryOpensAScreen()
    {
        for (const auto* list : allLists())
            for (const GameInfo& info : *list) {
                // Each screen is owned by the unique_ptr and deleted before the next entry's
                // screen is created.
                std::unique_ptr<QWidget> screen(info.widget.create());
                QVERIFY2(screen, qPrintable(info.name));
            }
    }
};

QTEST_MAIN(TestGameLists)
#include "test_game_lists.moc"
