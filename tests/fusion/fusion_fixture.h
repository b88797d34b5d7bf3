#pragma once

// The fusion family's fixture: a fusion game hosted in a real game view in a
// real window, with a clock the test moves and a sound service that records
// what it was asked to play; and the fusion screens played in the test kit's
// window, whose settings ask for the glasses and the mode.

#include "engine/game/frame_ticker.h"
#include "engine/game/game_loop.h"
#include "engine/game/game_render_box.h"
#include "engine/widget/game_widget.h"
#include "game_audio/game_sound_interface.h"
#include "support/hang_guard.h"
#include "support/recording_sound.h"
#include "support/screen_window.h"

#include <QImage>
#include <QKeyEvent>
#include <QStringList>
#include <QThreadPool>
#include <QtTest>
#include <cmath>
#include <memory>
#include <type_traits>

namespace fusiontest {

using RecordingSound = kittest::RecordingSound;
using kittest::clickCentreOf;
using kittest::hasLabel;

// The first line of every fusion game's instructions.
inline const QString kInstructionsLine = QStringLiteral("训练前，请配戴好红蓝眼镜");

// Picks the glasses "左红右蓝" and, where the dialog asks for it, the mode "集合", and confirms.
inline void answerSettings(kittest::ScreenRoot& root)
{
    AlertCard* dialog = root.settings();
    QVERIFY(dialog);
    clickCentreOf(dialog->findChild<RadioRow*>(QStringLiteral("GlassesType.redBlue")));
    if (auto* mode = dialog->findChild<RadioRow*>(QStringLiteral("Mode.close")))
        clickCentreOf(mode);
    clickCentreOf(dialog->actionButtons().at(0));
}

// A fusion screen played in the test kit's window (opened, seeded and timed
// by the kit), with what the fusion screens add: their settings and their
// instructions.
template <typename Screen>
struct Played : kittest::Played<Screen> {
    using kittest::Played<Screen>::Played;

    void answerSettings() { fusiontest::answerSettings(this->window); }
    // The open instructions card, or null.
    AlertCard* instructions() const { return this->window.card(kInstructionsLine); }
};

struct FakeClock {
    qint64 now = 1'000'000;
    pyrix::MonotonicClock clock()
    {
        return [this] { return now; };
    }
};

// A game made with the hosting window's services (its recording sound and its
// clock) and the log its test callbacks write to: G(ScreenServices, QStringList*),
// or G(GameSoundInterface*, QStringList*) for the stereo games' tests, which
// host their games here too.
template <typename G>
struct Hosted {
    explicit Hosted(QSize windowSize = {800, 500})
    {
        if constexpr (std::is_constructible_v<G, ScreenServices, QStringList*>)
            game = std::make_shared<G>(ScreenServices{.sound = &sound, .clock = time.clock()}, &log);
        else
            game = std::make_shared<G>(&sound, &log);
        view = new pyrix::GameWidget(game, pyrix::GameWidget::Options{.clock = time.clock()}, &window);
        window.resize(windowSize);
        view->resize(windowSize);
    }

    bool show()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        view->setFocus();
        return QTest::qWaitFor([this] { return view->renderBox() != nullptr || view->hasLoadFailed(); },
                               kittest::kHangGuardMs) &&
               !view->hasLoadFailed();
    }

    void tick(double seconds)
    {
        time.now += std::llround(seconds * 1e6);
        view->renderBox()->gameLoop()->ticker()->tick();
    }

    void press(int key, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(view, &event);
    }
    void release(int key) { QTest::keyRelease(view, Qt::Key(key)); }

    RecordingSound sound;
    QStringList log;
    FakeClock time;
    std::shared_ptr<G> game;
    QWidget window;
    pyrix::GameWidget* view;
};

// A frame of the view once what changed is ready to be shown: the random-dot
// patterns make new pictures on a worker, and until they are made a frame
// that comes early enough shows the previous ones.
inline QImage frameShowingChanges(QWidget* view)
{
    QThreadPool::globalInstance()->waitForDone();
    return view->grab().toImage();
}

// Sends keys to the hosted game's view: "+Up" presses, "-Up" releases, "*Up" an auto-repeated press.
template <typename H>
void play(H& hosted, const QString& keys)
{
    static const QHash<QString, int> codes{{"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},
                                           {"Left", Qt::Key_Left},   {"Right", Qt::Key_Right},
                                           {"Space", Qt::Key_Space}, {"A", Qt::Key_A},
                                           {"C", Qt::Key_C}};
    for (const QString& step : keys.split(' ', Qt::SkipEmptyParts)) {
        const int key = codes.value(step.mid(1));
        if (step.startsWith('-'))
            hosted.release(key);
        else
            hosted.press(key, step.startsWith('*'));
    }
}

// The horizontal offset of the blue picture from the red one in a frame: the
// shift that lines up most pixels that show red (or black, where both overlap)
// with pixels that show blue (or black).
inline int measuredSeparation(const QImage& frame, int maxShift = 400)
{
    const int w = frame.width();
    const int h = frame.height();
    std::vector<uint8_t> red(size_t(w) * h), blue(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = frame.pixel(x, y);
            red[size_t(y) * w + x] = qGreen(p) == 0 && qBlue(p) == 0;
            blue[size_t(y) * w + x] = qRed(p) == 0 && qGreen(p) == 0;
        }
    }
    int best = 0;
    long long bestScore = -1;
    for (int d = 0; d <= maxShift && d < w; ++d) {
        long long score = 0;
        for (int y = 0; y < h; y += 2)
            for (int x = 0; x + d < w; ++x)
                score += red[size_t(y) * w + x] & blue[size_t(y) * w + x + d];
        if (score > bestScore) {
            bestScore = score;
            best = d;
        }
    }
    return best;
}

} // namespace fusiontest
