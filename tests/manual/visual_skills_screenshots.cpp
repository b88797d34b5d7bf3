// Shows each visual-skills screen in the program's window in small and saves
// what it shows, for a person to look at: the instructions each one opens
// with, and the result cards of a few. Run under a real display (Xvfb):
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/visual_skills_screenshots <folder>

#include "games/visual_skills/animal_link/animal_link_widget.h"
#include "games/visual_skills/hand_eye/pipe/pipe_widget.h"
#include "games/visual_skills/hat_shuffle/hat_shuffle_widget.h"
#include "games/visual_skills/letter_search/letter_search_widget.h"
#include "games/visual_skills/partial_perception/partial_perception_widget.h"
#include "games/visual_skills/puzzle/components/puzzle_piece.h"
#include "games/visual_skills/puzzle/puzzle_widget.h"
#include "games/visual_skills/schulte_table/schulte_table_widget.h"
#include "games/visual_skills/spot_difference/spot_difference_widget.h"
#include "games/visual_skills/ufo_shooting/ufo_shooting_widget.h"
#include "support/screen_window.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace {

bool save(QWidget& window, const QString& path)
{
    QTest::qWait(300); // the cards' layout settles once shown
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

// The screen shown with the window's services, its first instructions open;
// `more` plays it on and saves more pictures.
template <typename Screen>
bool shoot(const QString& folder, const QString& name,
           const std::function<bool(kittest::GameScreenWindow<Screen>&, Screen&)>& more = {})
{
    kittest::GameScreenWindow<Screen> window;
    auto* screen = new Screen(window.services(1));
    if (!window.show(screen)) {
        std::printf("FAILED to show %s\n", qPrintable(name));
        return false;
    }
    window.frames(30);
    bool ok = save(window.window, folder + QStringLiteral("/%1.png").arg(name));
    if (more)
        ok = more(window, *screen) && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    bool ok = true;
    ok = shoot<spot_difference::SpotDifferenceWidget>(folder, QStringLiteral("spot_difference")) && ok;
    ok = shoot<partial_perception::PartialPerceptionWidget>(folder, QStringLiteral("partial_perception")) && ok;
    ok = shoot<hat_shuffle::HatShuffleWidget>(folder, QStringLiteral("hat_shuffle")) && ok;
    ok = shoot<schulte_table::SchulteTableWidget>(
             folder, QStringLiteral("schulte_table"),
             [&](auto& window, schulte_table::SchulteTableWidget& screen) {
                 // Started, then the time of level 1 runs out: "再接再厉".
                 window.press(QStringLiteral("1. 从1开始，按顺序点击数字"), QStringLiteral("开始训练"));
                 for (int second = 0; second < 30; ++second)
                     screen.game().update(1.0);
                 QTest::qWait(1100);
                 window.frames(10);
                 return save(window.window, folder + QStringLiteral("/schulte_table_time_out.png"));
             }) &&
         ok;
    ok = shoot<letter_search::LetterSearchWidget>(folder, QStringLiteral("letter_search")) && ok;
    ok = shoot<hand_eye::pipe::PipeWidget>(folder, QStringLiteral("pipe")) && ok;
    ok = shoot<animal_link::AnimalLinkWidget>(folder, QStringLiteral("animal_link")) && ok;
    ok = shoot<ufo_shooting::UfoShootingWidget>(folder, QStringLiteral("ufo_shooting")) && ok;
    ok = shoot<puzzle::PuzzleWidget>(folder, QStringLiteral("puzzle"), [&](auto& window, puzzle::PuzzleWidget& screen) {
        // Solved: the card with "提高难度 (3x3)" and "继续本难度".
        window.press(QStringLiteral("1. 参考右上角的完整图片"), QStringLiteral("开始训练"));
        for (const puzzle::PiecePtr& piece : screen.game().pieces)
            piece->snapToTarget();
        screen.game().checkCompletion();
        QTest::qWait(puzzle::PuzzleWidget::kCardDelayMs + 200);
        window.frames(10);
        return save(window.window, folder + QStringLiteral("/puzzle_solved.png"));
    }) && ok;
    return ok ? 0 : 1;
}
