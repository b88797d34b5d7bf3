#pragma once

// A depth game's screen in a real window with the navigator that holds its
// dialogs and a sound service that records what it is asked to play. The
// frame loop is stopped once the game is in: frames come only when the test
// asks, and time moves only through the test's update(dt).

#include "common/widget/loading_overlay.h"
#include "common/widget/navigator.h"
#include "engine/game/game_render_box.h"
#include "engine/game/pyrix_game.h"
#include "engine/widget/game_widget.h"
#include "fusion_fixture.h"
#include "kit/window_click.h"
#include "widgets/alert_card.h"
#include "games/binocular_vision/setting_dialog/sv_setting_view.h"

#include <QLabel>
#include <QPainter>
#include <QtTest>
#include <cmath>

namespace depthtest {

using fusiontest::RecordingSound;

constexpr QRgb kMagenta = 0xFFFF00FF;

inline bool hasLabel(const QWidget* root, const QString& text)
{
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

// The game drawn into a 1280 × 720 image (or its own canvas size) the way the
// game view draws it: its background, then the game.
inline QImage renderGame(pyrix::PyrixGame& game)
{
    const QSize size(int(game.size().x()), int(game.size().y()));
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(game.backgroundColor());
    QPainter painter(&frame);
    game.render(painter);
    painter.end();
    return frame;
}

inline bool redCopy(QRgb pixel) { return qGreen(pixel) == 0 && qBlue(pixel) == 0; }
inline bool blueCopy(QRgb pixel) { return qRed(pixel) == 0 && qGreen(pixel) == 0; }

// The mean x of the pixels of one copy (red or black, blue or black) in `area`.
inline double copyCentre(const QImage& frame, QRect area, bool (*copy)(QRgb))
{
    double sum = 0;
    int count = 0;
    area &= frame.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (copy(frame.pixel(x, y))) {
                sum += x;
                ++count;
            }
    return count ? sum / count : std::nan("");
}

// How far the second colour's copy lies right of the first colour's in
// `area`: the disparity d of a pair drawn first at −d/2 and second at +d/2.
inline double measuredDisparity(const QImage& frame, QRect area, bool firstIsRed)
{
    const double red = copyCentre(frame, area, redCopy);
    const double blue = copyCentre(frame, area, blueCopy);
    return firstIsRed ? blue - red : red - blue;
}

template <typename S>
struct ScreenWindow {
    explicit ScreenWindow(QSize size = {1280, 720})
    {
        window.resize(size);
        navigator = new Navigator(&window);
        navigator->setGeometry(window.rect());
        overlay = new LoadingOverlay(&window);
        overlay->setGeometry(window.rect());
        overlay->raise();
        LoadingOverlay::setRoot(overlay);
        navigator->push(new QWidget);
    }
    ~ScreenWindow() { LoadingOverlay::setRoot(nullptr); }

    // Pushes the screen and waits until its game has loaded and taken its first frames.
    bool show()
    {
        screen = new S(nullptr, &sound);
        navigator->push(screen);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        if (!QTest::qWaitFor([this] { return screen->gameView()->renderBox() != nullptr; }))
            return false;
        screen->gameView()->renderBox()->stopLoop();
        // The game mounts, then the dispatchers its components brought.
        frame();
        frame();
        return true;
    }
    // One frame of the game view, with no time passing.
    void frame() { screen->gameView()->renderBox()->gameLoopCallback(0); }
    // Time passing in frames of `dt` seconds.
    void run(double seconds, double dt = 1.0 / 60)
    {
        for (double t = 0; t < seconds - 1e-9; t += dt)
            screen->game().update(dt);
    }

    AlertCard* card(const QString& text) const
    {
        for (AlertCard* card : window.findChildren<AlertCard*>())
            if (card->isVisible() && navigator->holds(card) && hasLabel(card, text))
                return card;
        return nullptr;
    }
    // Presses the button reading `button` of the open card holding `text`.
    bool press(const QString& text, const QString& button)
    {
        AlertCard* open = card(text);
        if (!open)
            return false;
        for (QWidget* action : open->actionButtons())
            if (hasLabel(action, button)) {
                kittest::clickCentreOf(action);
                return true;
            }
        return false;
    }
    AlertCard* settings() const
    {
        AlertCard* card = window.findChild<AlertCard*>(QStringLiteral("SVSettingDialog"));
        return card && card->isVisible() && navigator->holds(card) ? card : nullptr;
    }
    // Picks the glasses ("redBlue" or "blueRed") and confirms.
    bool answerGlasses(const char* glasses)
    {
        AlertCard* dialog = settings();
        if (!dialog)
            return false;
        kittest::clickCentreOf(dialog->findChild<RadioRow*>(QStringLiteral("GlassesType.") + glasses));
        kittest::clickCentreOf(dialog->actionButtons().at(0));
        return !settings();
    }

    QPoint inWindow(QPointF canvas) const { return screen->gameView()->mapTo(&window, canvas.toPoint()); }
    void click(QPointF canvas) { kittest::clickWindowAt(&window, inWindow(canvas)); }
    void pressAt(QPointF canvas) { QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, inWindow(canvas)); }
    void moveTo(QPointF canvas) { QTest::mouseMove(window.windowHandle(), inWindow(canvas)); }
    void releaseAt(QPointF canvas)
    {
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, inWindow(canvas));
    }

    QWidget window;
    Navigator* navigator;
    LoadingOverlay* overlay;
    RecordingSound sound;
    S* screen = nullptr;
};

} // namespace depthtest
