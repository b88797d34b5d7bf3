// A stimulation programme the way a patient meets it: from its catalogue card,
// through the game page, to its end 900 s later, when the music stops, the page
// closes and the catalogue tells the result. The programme's time moves only
// by the frames the test runs.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/widget/common_widget.h"
#include "engine/widget/game_widget.h"
#include "games/fine_stimulation/stimulate_raster/stim_a_game.h"
#include "games/fine_stimulation/stimulate_raster/stim_a_widget.h"
#include "pages/game_lists.h"
#include "pages/pages_fixture.h"
#include "support/hang_guard.h"

#include <QtTest>
#include <algorithm>

using namespace pagestest;
using stimulate_raster::StimulateWidget;

namespace {

StimulateWidget* programmeOf(GamePage* page) { return page ? qobject_cast<StimulateWidget*>(page->gameScreen()) : nullptr; }

// The texts of the column over the patterns, as the patient reads them.
QStringList shownTexts(StimulateWidget* screen)
{
    QStringList texts;
    for (StrokeText* text : screen->findChildren<StrokeText*>())
        if (text->isVisible())
            texts << text->text();
    return texts;
}

// Services whose clock stands still: no frame the loop draws moves the
// programme on, whatever the machine's speed; only the frames the test runs do.
ScreenServices stillServices()
{
    return {.clock = [] { return qint64(1'000'000); }};
}

// The catalogue's own entry of the programme `name`.
const GameInfo& entryOf(const QString& name)
{
    const std::vector<GameInfo>& entries = gameList1();
    return *std::find_if(entries.begin(), entries.end(), [&](const GameInfo& info) { return info.name == name; });
}

// A card of the programme's catalogue entry on the catalogue page, whose screen
// runs on the still services. Tapped, it runs the catalogue's launch rules and
// opens the game page like the entry's own card.
GameCard* stillCardOf(Catalogue& catalogue, const QString& name)
{
    GameInfo entry = entryOf(name);
    const stimulate_raster::StimulateMode mode = entry.widget.stimulateMode.value_or(stimulate_raster::StimulateMode::a);
    entry.widget.create = [mode] { return new StimulateWidget(stillServices(), mode); };
    auto* card = new GameCard(entry, catalogue.page);
    card->setGeometry(0, 0, GameListPage::kColumnWidth, GameListPage::kColumnWidth);
    card->show();
    card->raise();
    settleEvents();
    return card;
}

// Runs the programme's frames by hand, as the frame loop would, up to the
// programme time `until`.
void runTo(StimulateWidget* screen, double until, double frame = 0.5)
{
    stimulate_raster::StimulateGame& game = *screen->game();
    // The programme's clock stops at its end; the frames go on.
    for (double t = game.elapsedSec(); t < until - 1e-9; t += frame)
        game.update(std::min(frame, until - t));
}

} // namespace

class TestStimulateScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        loadSettings();
        GameTimeWidget::setTickIntervalForTesting(kManualTicks);
    }
    void init() { freshDay(); }

    void countsDownAndClosesWithItsResult_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("confirmationOpen");
        QTest::newRow("A") << QStringLiteral("刺激模式A") << QStringLiteral("刺激模式A训练完成") << false;
        QTest::newRow("B") << QStringLiteral("刺激模式B") << QStringLiteral("刺激模式B训练完成") << false;
        QTest::newRow("A, exit confirmation open")
            << QStringLiteral("刺激模式A") << QStringLiteral("刺激模式A训练完成") << true;
    }

    void countsDownAndClosesWithItsResult()
    {
        QFETCH(QString, name);
        QFETCH(QString, result);
        QFETCH(bool, confirmationOpen);
        // The catalogue's entry opens the programme of its name.
        const std::unique_ptr<QWidget> made(entryOf(name).widget.create());
        auto* programme = qobject_cast<StimulateWidget*>(made.get());
        QVERIFY(programme);
        QCOMPARE(programme->resultText(), result);

        Catalogue catalogue;
        catalogue.tap(stillCardOf(catalogue, name));
        GamePage* page = catalogue.waitForGamePage();
        StimulateWidget* screen = programmeOf(page);
        QVERIFY(screen);
        QCOMPARE(screen->resultText(), result);
        QVERIFY(musicPlaying());
        QVERIFY(QTest::qWaitFor([&] { return screen->gameView()->renderBox() != nullptr; }, kittest::kHangGuardMs));
        // From here on the test runs the frames.
        screen->game()->pauseEngine();
        // No instructions, no settings: the patterns start at once.
        QVERIFY(!catalogue.dialogOnTop());
        runTo(screen, 0.5, 0.05);
        const QString first = name.endsWith(QLatin1Char('A')) ? QStringLiteral("45.0") : QStringLiteral("60.0");
        QCOMPARE(shownTexts(screen), (QStringList{QStringLiteral("15:00"), first}));
        runTo(screen, 100.5);
        QCOMPARE(shownTexts(screen).value(0), QStringLiteral("13:20"));
        if (confirmationOpen) {
            catalogue.tap(page->findChild<QWidget*>(QStringLiteral("closeButton")));
            QVERIFY(catalogue.dialogOnTop());
        }
        runTo(screen, 899.5);
        settleEvents();
        QVERIFY(catalogue.navigator.holds(page)); // still running
        QCOMPARE(shownTexts(screen), (QStringList{QStringLiteral("00:01"), QStringLiteral("1.0")}));
        QPointer<GamePage> watched(page);
        runTo(screen, 900.2, 0.04);
        // The end is carried out after the frame, not inside it.
        QVERIFY(watched && catalogue.navigator.holds(page));
        QTRY_VERIFY_WITH_TIMEOUT(!catalogue.navigator.holds(watched), kittest::kHangGuardMs);
        QVERIFY(!musicPlaying());
        QCOMPARE(catalogue.navigator.topPage(), catalogue.page);
        QCOMPARE(catalogue.dialogTexts(), (QStringList{QStringLiteral("提示"), result}));
        catalogue.tapButton(QStringLiteral("好的"));
        QVERIFY(!catalogue.dialogOnTop());
        QTRY_VERIFY_WITH_TIMEOUT(!watched, kittest::kHangGuardMs);
    }

    void theFirstTenthShowsOnlyAZeroClock()
    {
        StimulateWidget screen(stillServices(), stimulate_raster::StimulateMode::a);
        screen.resize(1280, 720);
        screen.show();
        QCOMPARE(shownTexts(&screen), QStringList{QStringLiteral("00:00")});
        QCOMPARE(screen.game()->renderRemaining(), -1.0);
    }

    void anEndAfterTheDailyLimitClosedThePageDoesNothingMore()
    {
        GlobalKV::instance().type1Time.setValue(1199);
        Catalogue catalogue;
        catalogue.tapCard(QStringLiteral("刺激模式B"), GameType::type1);
        // Less time left than the programme needs: go on anyway.
        catalogue.tapButton(QStringLiteral("继续训练"));
        GamePage* page = catalogue.waitForGamePage();
        StimulateWidget* screen = programmeOf(page);
        QVERIFY(screen);
        QPointer<StimulateWidget> watched(screen);
        std::shared_ptr<stimulate_raster::StimulateGame> game = screen->game();
        page->timeWidget()->tick(); // the limit: the page closes with the notice
        QVERIFY(!catalogue.navigator.holds(page));
        QVERIFY(catalogue.dialogOnTop());
        const int depth = catalogue.navigator.depth();
        // The page slides out with the programme still on it; its end comes now.
        if (watched) {
            for (int i = 0; i < 1810 && !game->finished(); ++i)
                game->update(0.5);
        }
        settleEvents();
        QCOMPARE(catalogue.navigator.depth(), depth);
        QVERIFY(catalogue.dialogTexts().contains(QStringLiteral("今日训练时长已达上限，请更换其他科目或明天再来")));
    }
};

QTEST_MAIN(TestStimulateScreen)
#include "test_stimulate_screen.moc"
