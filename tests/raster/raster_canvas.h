#pragma once

// A bare game of a given size and a canvas image to draw renders into.

#include "engine/game/pyrix_game.h"
#include "games/raster/raster_render.h"
#include "games/raster/sub/concentric_circle_render.h"
#include "support/hang_guard.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <memory>

namespace rastertest {

// Not a colour of any pattern: where it stays, nothing was drawn.
inline constexpr QRgb kUntouched = 0xFFFF00FF;

struct Canvas {
    explicit Canvas(QSize size, double ratio = 1) : size(size)
    {
        game = std::make_shared<pyrix::PyrixGame>();
        game->onGameResize(pyrix::Vec2(size.width(), size.height()));
        image = QImage(QSize(int(size.width() * ratio), int(size.height() * ratio)),
                       QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
    }

    const QImage& draw(raster::RasterRender& render)
    {
        image.fill(kUntouched);
        QPainter painter(&image);
        render.render(painter, *game);
        return image;
    }

    QSize size;
    std::shared_ptr<pyrix::PyrixGame> game;
    QImage image;
};

// The polar pictures are made on the thread pool and taken at the next update.
inline bool waitForPictures(raster::ConcentricCircleRender& render)
{
    return QTest::qWaitFor(
        [&] {
            render.update(0);
            return render.isReady();
        },
        kittest::kHangGuardMs);
}

} // namespace rastertest
