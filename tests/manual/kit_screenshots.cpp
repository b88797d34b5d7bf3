// Shows the kit's screens over a running demo game and saves what the screen
// shows, for a person to look at. Run under a real display (Xvfb):
//   xvfb-run -s "-screen 0 1280x800x24" build-kit/bin/kit_screenshots <folder>

#include "common/extensions/string_ext.h"
#include "engine/examples/moving_rectangle_game.h"
#include "engine/widget/game_widget.h"
#include "games/kit/alert_card.h"
#include "games/kit/base_game_state.h"
#include "games/kit/overlay_message.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"
#include "support/screen_window.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

namespace {
class DemoScreen : public BaseGameState {
public:
    DemoScreen() : view(new pyrix::GameWidget(std::make_shared<pyrixdemo::MovingRectangleGame>(), this))
    {
        setFocusAfterOverlay(view);
        overlayWidget();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        view->setGeometry(rect());
        BaseGameState::resizeEvent(event);
    }
    pyrix::GameWidget* view;
};

bool save(QWidget& window, const QString& path)
{
    QTest::qWait(600); // let the game run a little and the animations settle
    const QPixmap shot = window.screen()->grabWindow(window.winId());
    return shot.save(path);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    bool ok = true;

    {
        // The settings dialog with all three groups, glasses answered, and the
        // toast of a press on "确认" above it.
        kittest::ScreenRoot root({1024, 700});
        QWidget& window = root.window;
        auto* screen = new DemoScreen;
        root.navigator->push(screen);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the window was not exposed; the picture may be blank");
        QTest::qWait(400);
        SVSettingDialog::bean()->glasses = GlassesType::redBlue;
        SVSettingDialog::show(screen, true, {.flashMode = true, .mode = true});
        QTest::qWait(100);
        auto* dialog = window.findChild<AlertCard*>(QStringLiteral("SVSettingDialog"));
        kittest::clickCentreOf(dialog->actionButtons().at(0));
        ok = save(window, folder + QStringLiteral("/settings_dialog.png")) && ok;
    }
    {
        DemoScreen screen;
        screen.resize(1024, 700);
        screen.show();
        if (!QTest::qWaitForWindowExposed(&screen))
            qWarning("the window was not exposed; the picture may be blank");
        screen.overlay().setValue(new OverlayMessage(
            {.title = QStringLiteral("结果"),
             .message = QStringLiteral("撞到障碍物了\n得分：12"),
             .actions = {{.onTap = [&screen] { screen.overlay().clear(); }, .text = QStringLiteral("再来一次")},
                         {.onTap = [] {}, .text = QStringLiteral("返回")}}}));
        ok = save(screen, folder + QStringLiteral("/result_card.png")) && ok;
    }
    return ok ? 0 : 1;
}
