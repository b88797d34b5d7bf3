#pragma once

// A simultaneous-perception screen played in the test kit's window
// (kittest::Played: the window's services with the options' seed, the game's
// delays and periodic jobs on the manual clock, frames only when the test
// asks), with what the family's tests read of it. Nothing here waits for the
// machine's time: the test moves it.
//
//   struct Played : simultaneoustest::Played<BounceBallSVWidget> { ...the game's own helpers... };
//   Played played;
//   QVERIFY(played.start({.seed = 7}));   // the instructions answered by "开始训练"
//   played.advance(500);                  // the game's timers and the screen's clock

#include "games/kit/game_screen_frame.h"
#include "support/hang_guard.h"
#include "support/screen_window.h"

#include <QImage>
#include <QPainter>
#include <QString>

namespace simultaneoustest {

using kittest::hasLabel;
using kittest::PlayOptions;

// The first line of the family's instructions; the Schulte grid's reads "训练前，请配戴红蓝眼镜".
inline const QString kTutorialLine = QStringLiteral("训练前，请配戴好红蓝眼镜");

template <typename Screen>
struct Played : kittest::Played<Screen> {
    using kittest::Played<Screen>::Played;
    using kittest::Played<Screen>::open;
    using kittest::Played<Screen>::window;
    using kittest::Played<Screen>::screen;

    // Waits until the instructions are up as an alert holding `line`.
    bool instructionsShown(const QString& line = kTutorialLine)
    {
        return QTest::qWaitFor([&] { return window.card(line) != nullptr; }, kittest::kHangGuardMs);
    }
    // Opened, and started from the instructions' "开始训练".
    bool start(PlayOptions options = {}, const QString& line = kTutorialLine)
    {
        return open(options) && instructionsShown(line) && window.press(line, QStringLiteral("开始训练")) &&
               this->game().isPlaying;
    }

    QWidget* view() const { return screen->gameView(); }
    // The game drawn over its background as its view draws it, in a picture of the view's size.
    QImage rendered() const
    {
        QImage image(view()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(this->game().backgroundColor());
        QPainter painter(&image);
        this->game().render(painter);
        painter.end();
        return image;
    }
    int played(const QString& sound) const { return int(window.sound.played.count(sound)); }
    // The card in the screen's overlay slot when it is a `Card`, else null.
    template <typename Card>
    Card* slot() const
    {
        return qobject_cast<Card*>(screen->overlay().value());
    }
};

} // namespace simultaneoustest
