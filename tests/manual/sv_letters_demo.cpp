// Not a test: the duck, balloon-shooting and bee screens for a person to look
// at, and the frame times of their busiest scenes.
//
//   sv_letters_demo duck | duck-card | shoot | shoot-card | bee | bee-over
//       the screen in a 1280 × 720 window, played a little by itself (run under
//       Xvfb and take a screenshot after 4 s)
//   sv_letters_demo bench
//       update + render at 1280 × 720 into a QImage, median, p99 and worst of 600 frames

#include "games/binocular_vision/simultaneously_view/duck_balloon/duck_balloon_widget.h"
#include "games/binocular_vision/simultaneously_view/save_bee_sv/save_bee_widget.h"
#include "games/binocular_vision/simultaneously_view/shoot_balloon_sv/shoot_balloon_widget.h"
#include "games/kit/alert_card.h"
#include "games/kit/firework_component.h"
#include "games/kit/overlay_message.h"

#include "support/frame_times.h"
#include "support/screen_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

using kittest::measure;
using kittest::Times;

// Brings a game built without a widget to a playable state, in the order size, loaded flag,
// mounted flag, onLoad.
template <typename Game>
void mount(Game& game)
{
    game.onGameResize({1280, 720});
    game.setLoaded();
    game.setMounted();
    game.onLoad();
}

void print(const char* scene, const Times& t)
{
    std::printf("%s: median %.3f ms, p99 %.3f ms, worst %.3f ms\n", scene, t.median, t.p99, t.worst);
}

// Seed 3 gives the same layout on every run, so timings can be compared.
void benchDuck()
{
    auto game =
        std::make_shared<duck_balloon::DuckBalloonGame>(ScreenServices{.seed = 3}, duck_balloon::DuckBalloonCallbacks{});
    // Set before mount, so the game loads with eight levels already done.
    game->completedLevels = 8;
    mount(*game);
    game->start();
    const Times t = measure([&](QPainter& painter, int i) {
        // Every 40 frames: a new burst, and the duck is sent to the next balloon in turn. For
        // example, frames 0, 40 and 80 send it to balloons 0, 1 and 2, wrapping around at the end
        // of the list.
        if (i % 40 == 0) {
            game->add(std::make_shared<FireworkEffect>(pyrix::Vec2(640, 200), pyrix::Vec2(1, 1),
                                                       FireworkOptions{.alpha = 0.7, .seed = std::nullopt}));
            game->duck->moveTo(pyrix::Vec2(game->balloons[(i / 40) % game->balloons.size()]->position()), {});
        }
        game->update(1.0 / 60);
        painter.fillRect(QRect(0, 0, 1280, 720), game->backgroundColor());
        game->render(painter);
    });
    print("duck: 8 balloons, the duck flying and a burst", t);
}

void benchShoot()
{
    // The clock reads a shared counter that the loop advances; the lambda holds its own copy of
    // the shared_ptr, so the counter lives as long as the game's clock.
    auto now = std::make_shared<qint64>(0);
    auto game = std::make_shared<shoot_balloon_sv::ShootBalloonGame>(ScreenServices{.clock = [now] { return *now; }},
                                                                     shoot_balloon_sv::ShootBalloonCallbacks{});
    mount(*game);
    const Times t = measure([&](QPainter& painter, int i) {
        *now += 17'000;
        // Refilled to ten balloons before every frame, so hit balloons are replaced at once.
        while (game->balloons.size() < 10)
            game->spawnBalloon();
        // Alternates every 60 frames: frames 0–59 move up, 60–119 move down, and so on.
        game->isMovingUp = (i / 60) % 2 == 0;
        game->isMovingDown = !game->isMovingUp;
        // A shot is attempted on every frame; how many pellets appear is up to the game.
        game->shoot();
        game->update(1.0 / 60);
        painter.fillRect(QRect(0, 0, 1280, 720), game->backgroundColor());
        game->render(painter);
    });
    print("shooting: 10 balloons, pellets and bursts", t);
}

void benchBee()
{
    // This game is mounted but never started, so the 600 spiders are timed as they stand before
    // play.
    auto game = std::make_shared<save_bee_sv::SaveBeeGame>(ScreenServices{}, save_bee_sv::SaveBeeCallbacks{});
    mount(*game);
    // Twenty minutes of spiders piled up at the edges under the instructions.
    for (int i = 0; i < 600; ++i)
        game->spawnSpider();
    const Times t = measure([&](QPainter& painter, int) {
        game->update(1.0 / 60);
        painter.fillRect(QRect(0, 0, 1280, 720), game->backgroundColor());
        game->render(painter);
    });
    print("bee: 600 spiders piled under the instructions", t);

    // A second game, started, with 30 spiders at first and one more every 20 frames during the
    // run.
    auto playing = std::make_shared<save_bee_sv::SaveBeeGame>(ScreenServices{}, save_bee_sv::SaveBeeCallbacks{});
    mount(*playing);
    playing->start();
    for (int i = 0; i < 30; ++i)
        playing->spawnSpider();
    const Times p = measure([&](QPainter& painter, int i) {
        if (i % 20 == 0)
            playing->spawnSpider();
        playing->update(1.0 / 60);
        painter.fillRect(QRect(0, 0, 1280, 720), playing->backgroundColor());
        playing->render(painter);
    });
    print("bee: 30 to 60 spiders crawling and biting", p);
}

void pressAlertButton(QWidget* window, const QString& text)
{
    // Searches every AlertCard under the window. Each action holding a label with the text is
    // clicked at its centre, mapped to window coordinates.
    for (AlertCard* card : window->findChildren<AlertCard*>())
        for (QWidget* action : card->actionButtons())
            for (QLabel* label : action->findChildren<QLabel*>())
                if (label->text() == text)
                    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                                      action->mapTo(window, action->rect().center()));
}

void pressCardAction(QWidget* window, const QString& text)
{
    // Only a widget whose direct child is the label, and that is visible, is clicked; the first
    // match ends the search.
    for (OverlayMessage* card : window->findChildren<OverlayMessage*>())
        for (QWidget* child : card->findChildren<QWidget*>())
            for (QLabel* label : child->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (label->text() == text && child->isVisible()) {
                    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                                      child->mapTo(window, child->rect().center()));
                    return;
                }
}

void clickCanvas(QWidget* window, GameScreenFrame* screen, QPointF at)
{
    // The point is taken in the game view's own coordinates and mapped into the window before
    // clicking.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, screen->gameView()->mapTo(window, at.toPoint()));
}

void script(QWidget* window, const QString& which, QWidget* shown)
{
    // Timers are parented to the window, so none fires after the window is gone.
    const auto later = [window](int ms, std::function<void()> then) { QTimer::singleShot(ms, window, then); };
    if (which.startsWith(QStringLiteral("duck"))) {
        auto* screen = static_cast<duck_balloon::DuckBalloonWidget*>(shown);
        // At 1 s the start card is answered; at 1.5 s the game is played.
        later(1000, [=] { pressAlertButton(window, QStringLiteral("开始训练")); });
        later(1500, [=] {
            auto& game = screen->game();
            // For duck-card, the index jumps to the last letter of the sequence before the tap.
            if (which == QStringLiteral("duck-card"))
                game.currentIndex = int(game.currentLetters.size()) - 1;
            // Every balloon bearing the current letter is tapped.
            for (const auto& balloon : game.balloons)
                if (balloon->letter == game.currentLetters.at(game.currentIndex))
                    clickCanvas(window, screen, balloon->position().toOffset());
        });
        // Only the plain "duck" scene taps the last balloon at 3.2 s.
        if (which == QStringLiteral("duck"))
            later(3200, [=] { clickCanvas(window, screen, screen->game().balloons.back()->position().toOffset()); });
    } else if (which.startsWith(QStringLiteral("shoot"))) {
        auto* screen = static_cast<shoot_balloon_sv::ShootBalloonWidget*>(shown);
        later(1000, [=] { pressAlertButton(window, QStringLiteral("开始训练")); });
        later(1500, [=] {
            auto& game = screen->game();
            if (which == QStringLiteral("shoot-card")) {
                // Loops over a copy of the balloon list and puts one bullet on each balloon, each
                // added both to the game and to its bullet list.
                for (const auto& balloon : std::vector(game.balloons)) {
                    auto bullet = std::make_shared<shoot_balloon_sv::Bullet>(pyrix::Vec2(balloon->position()));
                    game.add(bullet);
                    game.bullets.push_back(bullet);
                }
                return;
            }
            // Otherwise the player is held moving up.
            game.isMovingUp = true;
        });
        // Shots at 1.6, 2.1, 2.6, 3.1 and 3.6 s, five in all.
        if (which == QStringLiteral("shoot"))
            for (int ms = 1600; ms < 4000; ms += 500)
                later(ms, [=] { screen->game().shoot(); });
    } else {
        auto* screen = static_cast<save_bee_sv::SaveBeeWidget*>(shown);
        later(1000, [=] { pressCardAction(window, QStringLiteral("好的")); });
        later(1200, [=] {
            auto& game = screen->game();
            for (int i = 0; i < 8; ++i)
                game.spawnSpider();
            // bee-over leaves one point of health and puts the first spider on the bee.
            if (which == QStringLiteral("bee-over")) {
                game.health = 1;
                game.spiders.front()->setPosition(pyrix::Vec2(game.bee->position()));
            }
        });
    }
}

int screen(const QString& which)
{
    kittest::ScreenRoot root({1280, 720});
    Navigator* navigator = root.navigator;
    QWidget* shown = nullptr;
    // Chosen by prefix, so "duck-card" and "shoot-card" get the same screens as "duck" and
    // "shoot"; any other word shows the bee.
    if (which.startsWith(QStringLiteral("duck")))
        shown = new duck_balloon::DuckBalloonWidget;
    else if (which.startsWith(QStringLiteral("shoot")))
        shown = new shoot_balloon_sv::ShootBalloonWidget;
    else
        shown = new save_bee_sv::SaveBeeWidget;
    navigator->push(shown);
    root.window.show();
    // Scripted after show(), so the script's delays count from when the window appears.
    script(&root.window, which, shown);
    return qApp->exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("bench");
    // The three runs print one after another; the process then exits with 0.
    if (mode == QStringLiteral("bench")) {
        benchDuck();
        benchShoot();
        benchBee();
        return 0;
    }
    return screen(mode);
}
