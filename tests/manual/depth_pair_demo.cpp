// Not a test: shows one picture-pair depth screen in a window the way the
// game page hosts it (navigator, toast layer), so a person can play it under
// Xvfb and look at screenshots. With "auto" the game is started with the
// given glasses and brought to a busy moment (fruits dragged, a jump in the
// air, a tile selected) without further input.
//   depth_pair_demo fruit|jump|match [auto [redBlue|blueRed]]

#include "games/binocular_vision/stereoscopic_view/fruit_game/fruit_game_widget.h"
#include "games/binocular_vision/stereoscopic_view/jump_game/jump_game_widget.h"
#include "games/binocular_vision/stereoscopic_view/line_things/line_things_widget.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"
#include "support/screen_window.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("fruit");
    const bool automatic = argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("auto");
    const bool blueRed = argc > 3 && QString::fromLocal8Bit(argv[3]) == QStringLiteral("blueRed");
    kittest::ScreenRoot root({1280, 720});
    QWidget& window = root.window;
    window.setWindowTitle(QStringLiteral("depth_pair_demo"));
    Navigator::setRoot(root.navigator);
    root.followWindowSize();
    auto* fruit = which == "fruit" ? new fruit_game::FruitGameWidget : nullptr;
    auto* jump = which == "jump" ? new jump_game::JumpGameWidget : nullptr;
    auto* match = which == "match" ? new line_things::LineThingsWidget : nullptr;
    root.navigator->push(fruit ? static_cast<QWidget*>(fruit) : jump ? static_cast<QWidget*>(jump) : match);
    window.show();
    if (automatic) {
        // Past the first dialogs: close them and play on directly.
        QTimer::singleShot(1200, &window, [&] {
            Navigator::root()->closeTopRoute();
            auto bean = std::make_shared<SVBean>();
            bean->glasses = blueRed ? GlassesType::blueRed : GlassesType::redBlue;
            if (fruit) {
                fruit->game().start();
                for (size_t i = 0; i < fruit->game().fruits.size() && i < 2; ++i) {
                    fruit->game().fruits[i]->isDragging = true;
                    fruit->game().fruits[i]->setPosition(pyrix::Vec2(500 + 200 * double(i), 430));
                }
            }
            if (jump) {
                jump->game().bean = bean;
                jump->game().start();
                jump->game().jump(false);
                QTimer::singleShot(230, &window, [&] { jump->game().pause(); });
            }
            if (match) {
                match->game().bean = bean;
                match->game().start();
                match->game().selectedTile = match->game().grid[2][3];
                match->game().grid[2][3]->isSelected = true;
            }
        });
    }
    return app.exec();
}
