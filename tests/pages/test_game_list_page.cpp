/*
 * Widget tests for the game catalogue page, built on the pagestest Catalogue fixture, which opens
 * the catalogue in a navigator at a given window size and looks up headers, cards and buttons.
 * init() calls freshDay() before every case, so each case sets the GlobalKV time keys it needs
 * before it constructs its Catalogue. The cases check the header time text, card names and sizes,
 * the column count for each window width, painting, resizing, scrolling and the exit button. The
 * macro is defined before QtTest is included, so simulated mouse events go through the platform
 * input path.
 */
#define QTEST_QPA_MOUSE_HANDLING

#include "pages/game_lists.h"
#include "pages_fixture.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace pagestest;

namespace {
// The cards of one list, in order.
std::vector<GameCard*> cardsOf(const Catalogue& catalogue, const std::vector<GameInfo>& list)
{
    std::vector<GameCard*> cards;
    // Cards are looked up by name and type together, since one name can appear in two lists: 点数字
    // and 找不同 are in both gameList7 and gameList8.
    for (const GameInfo& info : list)
        cards.push_back(catalogue.card(info.name, info.type));
    return cards;
}

// Counts the cards that share the first card's y, which is the column count when the list fills
// more than one row. The list must not be empty, because front() is read.
int firstRowLength(const std::vector<GameCard*>& cards)
{
    int count = 0;
    for (GameCard* card : cards)
        count += card->y() == cards.front()->y();
    return count;
}
} // namespace

class TestGameListPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { loadSettings(); }
    void init() { freshDay(); }

    void headersShowTheDayOfEachBudget()
    {
        GlobalKV& kv = GlobalKV::instance();
        // Seconds trained today for each key. The header shows them as minutes:seconds against the
        // 20:00 (1200 s) budget, so 330 s is 05:30, 59 s is 00:59 and 65 s is 01:05.
        kv.type1Time.setValue(330);
        kv.type2Time.setValue(59);
        kv.type3Time.setValue(65);
        kv.type6Time.setValue(1200);
        // 6000 s shows as 100:00. Minutes are not folded into hours, and time past the budget is
        // shown as it stands.
        kv.type7Time.setValue(6000);
        kv.type8Time.setValue(0);
        Catalogue catalogue;
        QCOMPARE(catalogue.header("精细刺激训练"), QStringLiteral("精细刺激训练（05:30/20:00）"));
        QCOMPARE(catalogue.header("视觉技巧训练"), QStringLiteral("视觉技巧训练（00:59/20:00）"));
        QCOMPARE(catalogue.header("双眼视功能训练"), QStringLiteral("双眼视功能训练（01:05/20:00）"));
        QCOMPARE(catalogue.header("Gabor训练"), QStringLiteral("Gabor训练（20:00/20:00）"));
        QCOMPARE(catalogue.header("对比敏感度训练"), QStringLiteral("对比敏感度训练（100:00/20:00）"));
        QCOMPARE(catalogue.header("信息提取训练"), QStringLiteral("信息提取训练（00:00/20:00）"));
        // The three sub-category labels are found in the navigator by their text, and each must
        // use a 12.0 font size.
        for (const char* sub : {"同时视训练", "融合功能训练", "立体视训练"}) {
            StrokeText* text = findStrokeText(&catalogue.navigator, QString::fromUtf8(sub));
            QVERIFY2(text, sub);
            QCOMPARE(text->style().fontSize, 12.0);
        }
    }

    void aNewDayIsNoticedWhenTheCatalogueOpens()
    {
        GlobalKV& kv = GlobalKV::instance();
        // Yesterday is stored as the last training day, so building the catalogue must notice a
        // new day. The 1200 s in type3Time then reads 00:00, and lastTrainDay moves to today.
        kv.lastTrainDay.setValue(GameTimeManager::dayString(QDate::currentDate().addDays(-1)));
        kv.type3Time.setValue(1200);
        Catalogue catalogue;
        QCOMPARE(catalogue.header("双眼视功能训练"), QStringLiteral("双眼视功能训练（00:00/20:00）"));
        QCOMPARE(kv.lastTrainDay.value(), GameTimeManager::dayString(QDate::currentDate()));
    }

    void everyEntryHasACardWithItsName()
    {
        // 1024x576 is the narrowest size used in these tests, so this is the hardest case for a
        // name to fit on its card.
        Catalogue catalogue(QSize(1024, 576));
        int cards = 0;
        for (const auto* list : {&gameList1(), &gameList2(), &gameList3(), &gameList4(), &gameList5(), &gameList6(),
                                 &gameList7(), &gameList8()}) {
            for (GameCard* card : cardsOf(catalogue, *list)) {
                QVERIFY(card);
                ++cards;
                auto* name = card->findChild<StrokeText*>(QStringLiteral("cardName"));
                QVERIFY(name);
                QCOMPARE(name->text(), card->info().name);
                // Readable: the whole name fits on its card at the narrowest window.
                QVERIFY2(name->sizeHint().width() <= card->width(), qPrintable(card->info().name));
            }
        }
        // The lists hold 7, 9, 10, 8, 9, 7, 6 and 7 entries, 63 in all.
        QCOMPARE(cards, 63);
    }

    void columnsFollowTheWindowWidth_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("columns");
        // Widths of 1280 and 1366 give six columns, while 1199 and 1024 give five, so the switch
        // lies between 1199 and 1280.
        QTest::newRow("1280") << QSize(1280, 720) << 6;
        QTest::newRow("1366") << QSize(1366, 768) << 6;
        QTest::newRow("1024") << QSize(1024, 576) << 5;
        QTest::newRow("1199") << QSize(1199, 720) << 5;
    }

    void columnsFollowTheWindowWidth()
    {
        QFETCH(QSize, window);
        QFETCH(int, columns);
        Catalogue catalogue(window);
        // These four lists hold 7, 10, 8 and 7 entries, all more than six. Each therefore has a
        // second row, and cards[columns] exists.
        for (const auto* list : {&gameList1(), &gameList3(), &gameList4(), &gameList8()}) {
            const std::vector<GameCard*> cards = cardsOf(catalogue, *list);
            QCOMPARE(firstRowLength(cards), std::min(columns, int(cards.size())));
            for (GameCard* card : cards) {
                QVERIFY2(card->width() == 2 * card->height(), qPrintable(QStringLiteral("%1x%2").arg(card->width()).arg(card->height())));
                QVERIFY(card->isVisible());
            }
            // Rows lie 16 apart; the grid is as tall as its rows.
            GameCard* secondRow = cards[size_t(columns)];
            QCOMPARE(secondRow->x(), cards.front()->x());
            QCOMPARE(secondRow->y(), cards.front()->y() + cards.front()->height() + 16);
            // QRect::bottom() is top + height - 1, so the +1 gives the card's lower edge, and the
            // grid ends exactly at its last card.
            QCOMPARE(cards.back()->parentWidget()->height(), cards.back()->geometry().bottom() + 1);
        }
    }

    // Each card is painted where it lies: a card's own picture and the window's
    // picture agree at the card's place, for every card of a row.
    void cardsArePaintedWhereTheyLie()
    {
        Catalogue catalogue;
        const QImage window = catalogue.navigator.grab().toImage();
        for (GameCard* card : cardsOf(catalogue, gameList1())) {
            const QImage own = card->grab().toImage();
            const QPoint probe(12, card->height() / 2); // the cover, beside the name
            const QPoint there = card->mapTo(&catalogue.navigator, probe);
            QCOMPARE(QColor(window.pixel(there)).name(), QColor(own.pixel(probe)).name());
            // The window pixel 4 px above the card's top lies outside the card and must differ in
            // colour. A match at the probe therefore cannot come from a card that paints nothing
            // over the background.
            QVERIFY(QColor(own.pixel(probe)) != QColor(window.pixel(there.x(), card->mapTo(&catalogue.navigator, QPoint(0, 0)).y() - 4)));
        }
    }

    void resizingTheWindowRefreshesThePage()
    {
        Catalogue catalogue(QSize(1280, 720));
        // The value is set after construction, so the header can only read 01:01 (61 s) if the
        // resize rebuilds the page.
        GlobalKV::instance().type1Time.setValue(61);
        catalogue.navigator.resize(1024, 576);
        settleEvents();
        // gameList2 has 9 entries, and at 1024 wide its first row holds 5 of them.
        QCOMPARE(firstRowLength(cardsOf(catalogue, gameList2())), 5);
        QCOMPARE(catalogue.header("精细刺激训练"), QStringLiteral("精细刺激训练（01:01/20:00）"));
    }

    void onlyTheListScrolls()
    {
        Catalogue catalogue(QSize(1024, 576));
        auto* scroll = catalogue.page->findChild<QScrollArea*>();
        QVERIFY(scroll);
        // At 1024x576 the list is taller than its viewport, so there is room to scroll.
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        BLTextView* exit = findButton(&catalogue.navigator, QStringLiteral("退出"));
        const QPoint before = exit->mapTo(catalogue.page, QPoint(0, 0));
        // The exit button sits at (16, 32) in page coordinates. It must stay there after the list
        // scrolls to its end, so it lies outside the scrolled content.
        QCOMPARE(before, QPoint(16, 32));
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        settleEvents();
        QCOMPARE(exit->mapTo(catalogue.page, QPoint(0, 0)), before);
        GameCard* last = catalogue.card(QStringLiteral("找相同（小鸟）"), GameType::type8);
        // Once scrolled to the maximum, the centre of the last card of the last list lies inside
        // the viewport.
        QVERIFY(scroll->viewport()->rect().contains(last->mapTo(scroll->viewport(), last->rect().center())));
    }

    void exitReturnsHome()
    {
        Catalogue catalogue;
        catalogue.tapButton(QStringLiteral("退出"));
        // Exit removes the catalogue, leaving only the home route on the stack.
        QCOMPARE(catalogue.navigator.depth(), 1);
        QCOMPARE(catalogue.navigator.top(), catalogue.home);
    }
};

QTEST_MAIN(TestGameListPage)
#include "test_game_list_page.moc"
