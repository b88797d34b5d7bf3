#pragma once

// A fine-motor screen in the test kit's window. Frames come only when the
// test asks, and the test moves time itself; pointer input goes through the
// window as a person's does.

#include "support/screen_window.h"

namespace finetest {

template <typename Screen>
struct ScreenWindow : kittest::GameScreenWindow<Screen> {
    using kittest::GameScreenWindow<Screen>::GameScreenWindow;
    using kittest::GameScreenWindow<Screen>::frame;

    pyrix::GameRenderBox& box() const { return *this->view->renderBox(); }
    // Time in frames of a quarter second, which add up to whole seconds exactly.
    void advance(double seconds)
    {
        for (int i = 0; i < int(seconds * 4 + 0.5); ++i)
            frame(0.25);
    }
    // A press, moves in steps and a release at `to`, a frame after each.
    void drag(QPointF from, QPointF to, int steps = 6)
    {
        this->pressAt(from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            this->moveTo(from + (to - from) * double(i) / steps);
            frame();
        }
        this->releaseAt(to);
        frame();
    }
    bool pressSlot(const QString& text)
    {
        if (!kittest::GameScreenWindow<Screen>::pressSlot(text))
            return false;
        // The card goes later; let it.
        QCoreApplication::processEvents();
        return true;
    }

    // The game view's picture as the screen paints it.
    QImage picture() const
    {
        QImage image(this->view->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        box().paint(painter);
        return image;
    }
};

} // namespace finetest
