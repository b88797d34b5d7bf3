// Not a test: the framing and dot-connecting screens for a person to look at,
// and the frame times of their busiest scenes.
//
//   sv_play_demo frame | dots     the screen in a 1280 × 720 window (run under Xvfb and take a screenshot)
//   sv_play_demo bench            update + render at 1280 × 720 into a QImage, median and worst of 600 frames

#include "games/binocular_vision/simultaneously_view/animal_frame/animal_frame_widget.h"
#include "games/binocular_vision/simultaneously_view/animal_frame/components/escape_text_effect.h"
#include "games/binocular_vision/simultaneously_view/connect_dots_sv/connect_dots_widget.h"
#include "games/kit/firework_component.h"

#include "support/frame_times.h"
#include "support/screen_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using kittest::measure;
using kittest::Times;

template <typename Game>
void mount(Game& game)
{
    game.onGameResize({1280, 720});
    game.setLoaded();
    game.setMounted();
    game.onLoad();
}

void benchFraming()
{
    auto game =
        std::make_shared<animal_frame::AnimalFrameGame>(ScreenServices{.seed = 3}, animal_frame::AnimalFrameCallbacks{});
    mount(*game);
    game->start();
    std::mt19937 random(5);
    const Times t = measure([&](QPainter& painter, int i) {
        // A burst and the near-miss text alive at every moment.
        if (i % 30 == 0) {
            game->add(std::make_shared<FireworkEffect>(
                pyrix::Vec2(500, 300), pyrix::Vec2(100, 100),
                FireworkOptions{.seed = quint32(random()), .style = animal_frame::AnimalFrameGame::kBurst}));
            game->add(std::make_shared<animal_frame::EscapeTextEffect>(pyrix::Vec2(550, 320)));
        }
        if (i % 120 == 0)
            game->spawnNewAnimal();
        game->update(1.0 / 60);
        painter.fillRect(QRect(0, 0, 1280, 720), game->backgroundColor());
        game->renderTree(painter);
    });
    std::printf("framing animals with a burst and the text: median %.3f ms, p99 %.3f ms, worst %.3f ms\n", t.median,
                t.p99, t.worst);
}

void benchDots()
{
    auto game = std::make_shared<connect_dots_sv::ConnectDotsGame>(ScreenServices{.seed = 3},
                                                                   connect_dots_sv::ConnectDotsCallbacks{});
    game->level = 5;
    mount(*game);
    game->start();
    // Five reference lines and five of the patient's, every dot ringed.
    for (const auto& reference : game->referenceLines) {
        const pyrix::Vec2 shift(-game->areaShift(), 0);
        auto copy = std::make_shared<connect_dots_sv::Line>(reference->start + shift, reference->end + shift, false);
        game->add(copy);
        game->playerLines.push_back(copy);
    }
    for (const auto& dot : game->rightDots)
        dot->isConnected = true;

    const Times t = measure([&](QPainter& painter, int) {
        game->update(1.0 / 60);
        painter.fillRect(QRect(0, 0, 1280, 720), game->backgroundColor());
        game->renderTree(painter);
    });
    std::printf("dot connecting level 5 with ten lines: median %.3f ms, p99 %.3f ms, worst %.3f ms\n", t.median, t.p99,
                t.worst);
}

int screen(const QString& which)
{
    kittest::ScreenRoot root({1280, 720});
    Navigator* navigator = root.navigator;
    if (which == QStringLiteral("dots"))
        navigator->push(new connect_dots_sv::ConnectDotsWidget);
    else
        navigator->push(new animal_frame::AnimalFrameWidget);
    root.window.show();
    return qApp->exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("bench");
    if (mode == QStringLiteral("bench")) {
        benchFraming();
        benchDots();
        return 0;
    }
    return screen(mode);
}
