// Not a test: the simultaneous-perception screens and pictures for a person to
// look at, and the frame times of the family's busiest scenes.
//
//   sv_demo sheet <file.png>      every picture of the family, red and blue, on magenta
//   sv_demo schulte | spot [level] the screen in a 1280 × 720 window (run under Xvfb and take a screenshot)
//   sv_demo bench                 update + render at 1280 × 720 into a QImage, median and worst of 600 frames

#include "engine/rendering/color_filter.h"
#include "games/binocular_vision/simultaneously_view/components/picture_sprite.h"
#include "games/binocular_vision/simultaneously_view/find_difference/components/marks.h"
#include "games/binocular_vision/simultaneously_view/find_difference/find_difference_widget.h"
#include "games/binocular_vision/simultaneously_view/schulte_grid/schulte_grid_widget.h"
#include "games/kit/firework_component.h"

#include "support/frame_times.h"
#include "support/screen_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Twenty names; sheet() lays them out in two halves of ten columns each.
const QStringList kPictures = {"cat",  "dog",     "fish", "monkey",  "mouse", "rabbit", "sheep",
                               "deer", "mushroom", "duck", "bee",     "spider", "balloon", "a",
                               "b",    "c",        "d",    "ski",     "obstacle", "cake"};

int sheet(const QString& file)
{
    constexpr int cell = 100;
    // For example, 100 × 20 / 2 = 1000 px wide and 400 px tall: two rows of pictures, each drawn
    // once in red and once in blue, make four rows.
    QImage image(cell * kPictures.size() / 2, cell * 4, QImage::Format_ARGB32_Premultiplied);
    // An opaque magenta ground, so any fringe left around a tinted picture stands out.
    image.fill(QColor::fromRgba(0xFFFF00FF));
    QPainter painter(&image);
    for (int i = 0; i < kPictures.size(); ++i) {
        simultaneously_view::PictureSprite sprite(QStringLiteral("assets/res/img_%1.png").arg(kPictures[i]),
                                                  QStringLiteral("cannot load: "));
        for (int colour = 0; colour < 2; ++colour) {
            pyrix::Paint paint;
            // sourceIn keeps each picture's shape but paints it in one colour: colour 0 gives
            // 0xFFFF0000 (red), colour 1 gives 0xFF0000FF (blue).
            paint.setColorFilter(pyrix::ColorFilter::sourceIn(QColor::fromRgba(colour ? 0xFF0000FF : 0xFFFF0000)));
            paint.setCompositionMode(QPainter::CompositionMode_Multiply);
            // For example, i = 13: 13 / 10 = 1 puts it in rows 2 (red) and 3 (blue), column 13 %
            // 10 = 3, drawn 80 × 80 inside its cell with 10 px left on each side.
            const int row = (i / (kPictures.size() / 2)) * 2 + colour;
            const int column = i % (kPictures.size() / 2);
            sprite.draw(painter, QRectF(column * cell + 10, row * cell + 10, cell - 20, cell - 20), paint,
                        simultaneously_view::PictureFit::contain);
        }
    }
    // Ends the painter before saving, so the image is not saved while still being painted on.
    painter.end();
    // Exit code 0 when the file was written, 1 otherwise.
    return image.save(file) ? 0 : 1;
}

using kittest::measure;
using kittest::Times;

int bench()
{
    {
        // Built without a widget, with default services and empty callbacks; the steps that follow
        // stand in for what a screen would do: size, then the loaded and mounted flags, then
        // onLoad.
        auto game = std::make_shared<schulte_grid::SchulteGridGame>(ScreenServices{},
                                                                    schulte_grid::SchulteGridCallbacks{});
        game->onGameResize({1280, 720});
        game->level = 5;
        game->setLoaded();
        game->setMounted();
        game->onLoad();
        // Set directly, so frames update as in play without calling start().
        game->isPlaying = true;
        const Times t = measure([&](QPainter& painter, int i) {
            // For example, frames 0, 40, 80 … each add ten bursts spread from (300, 200) to (840,
            // 470), so older ones are still alive when new ones arrive.
            if (i % 40 == 0) // ten bursts alive at once, again and again
                for (int b = 0; b < 10; ++b)
                    game->add(std::make_shared<FireworkEffect>(pyrix::Vec2(300 + 60 * b, 200 + 30 * b),
                                                               pyrix::Vec2(0, 0)));
            game->update(1.0 / 60);
            // Each frame is painted from the background colour up, as the screen would do before
            // drawing the tree.
            painter.fillRect(QRect(0, 0, 1280, 720), game->backgroundColor());
            game->renderTree(painter);
        });
        std::printf("schulte 5x5 with ten bursts: median %.3f ms, p99 %.3f ms, worst %.3f ms\n", t.median, t.p99,
                    t.worst);
    }
    {
        auto game = std::make_shared<find_difference::FindDifferenceGame>(ScreenServices{},
                                                                          find_difference::FindDifferenceCallbacks{});
        game->onGameResize({1280, 720});
        game->level = 7;
        game->setLoaded();
        game->setMounted();
        game->onLoad();
        game->start();
        // Every difference found: a ring around both of its pictures, and one wrong mark.
        for (const auto& difference : game->differences)
            for (const auto* half : {&game->leftElements, &game->rightElements}) {
                // difference.first is one index used for both halves, so each difference gets a
                // ring over its left and its right picture.
                const auto& element = *(*half)[difference.first];
                // true marks the left half. The ring is 1.2 times the picture and shifted back by
                // a tenth of its size, so it sits centred: a 100 px picture at (200, 200) gets a
                // 120 px ring at (190, 190).
                game->add(std::make_shared<find_difference::CircleEffect>(
                    half == &game->leftElements, element.position() - element.size() * 0.1, element.size() * 1.2));
            }
        const Times t = measure([&](QPainter& painter, int i) {
            // Every 75 frames, a wrong mark lands on picture i modulo the count of left pictures,
            // stepping through the pictures over the run.
            if (i % 75 == 0) {
                const auto& element = *game->leftElements[i % game->leftElements.size()];
                game->add(std::make_shared<find_difference::WrongMarkEffect>(element.position(), element.size() * 1.2));
            }
            game->update(1.0 / 60);
            painter.fillRect(QRect(0, 0, 1280, 720), game->backgroundColor());
            game->renderTree(painter);
        });
        std::printf("spot the difference level 7 (2 x 64 pictures, every ring, a wrong mark): median %.3f ms, "
                    "p99 %.3f ms, worst %.3f ms\n",
                    t.median, t.p99, t.worst);
        // The frame after a tap that found a difference draws the still scene anew.
        const Times redrawn = measure([&](QPainter& painter, int) {
            // onGameResize is called with the unchanged size on every frame, so each measured
            // frame carries that work as well as the update and the drawing.
            game->onGameResize({1280, 720});
            game->update(1.0 / 60);
            painter.fillRect(QRect(0, 0, 1280, 720), game->backgroundColor());
            game->renderTree(painter);
        });
        std::printf("spot the difference level 7, the still scene redrawn every frame: median %.3f ms, p99 %.3f ms, "
                    "worst %.3f ms\n",
                    redrawn.median, redrawn.p99, redrawn.worst);
    }
    return 0;
}

int screen(const QString& which, int level)
{
    // ScreenRoot gives the 1280 × 720 window and the navigator that the screen is pushed onto.
    kittest::ScreenRoot root({1280, 720});
    Navigator* navigator = root.navigator;
    if (which == QStringLiteral("schulte")) {
        auto* shown = new schulte_grid::SchulteGridWidget;
        navigator->push(shown);
        // The level is set 300 ms after the push, once the widget has its game; the Schulte grid
        // only changes its level, while spot the difference also rebuilds its pictures.
        if (level > 1)
            QTimer::singleShot(300, shown, [shown, level] { shown->game().level = level; });
    } else {
        auto* shown = new find_difference::FindDifferenceWidget;
        navigator->push(shown);
        if (level > 1)
            QTimer::singleShot(300, shown, [shown, level] {
                shown->game().level = level;
                shown->game().initializeGame();
            });
    }
    root.window.show();
    return qApp->exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // With no word, the frame-time run is the default.
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("bench");
    if (mode == QStringLiteral("sheet"))
        return sheet(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("sheet.png"));
    if (mode == QStringLiteral("bench"))
        return bench();
    // Any other word reaches screen(), where everything but "schulte" shows spot the difference.
    // toInt() gives 0 for text that is not a number, which, like the default 1, leaves the level
    // alone.
    return screen(mode, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1);
}
