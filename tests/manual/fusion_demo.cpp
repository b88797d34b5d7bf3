// Not a test: shows one fusion screen in a window the way the game page hosts
// it (navigator, toast layer, the window height published), so a person can
// play it under Xvfb and look at screenshots.
//   fusion_demo e|fruit|ring|flash|outline|filled|pairs|line [shot-prefix [seed]]
// With a shot prefix it answers the first dialogs itself and saves
// <prefix>-instructions.png (the instructions over the screen) and
// <prefix>-play.png (a second into play), then quits; a seed shows the same
// rounds every time.

#include "common/utils/screen_height.h"
#include "games/binocular_vision/merge_view/animal_bound/animal_bound_widget.h"
#include "games/binocular_vision/merge_view/e_direction_merge/e_direction_merge_widget.h"
#include "games/binocular_vision/merge_view/flash_dot/flash_dot_widget.h"
#include "games/binocular_vision/merge_view/frame_merge/frame_merge_widget.h"
#include "games/binocular_vision/merge_view/line_fusion/line_fusion_widget.h"
#include "games/binocular_vision/merge_view/shape_fusion/shape_fusion_widget.h"
#include "games/binocular_vision/merge_view/shape_merge/shape_merge_widget.h"
#include "support/hang_guard.h"
#include "support/screen_window.h"

#include <QApplication>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

namespace {

QWidget* makeScreen(const QString& which, const ScreenServices& services)
{
    if (which == "fruit")
        return new shape_merge::ShapeMergeWidget(services);
    if (which == "ring")
        return new shape_fusion::ShapeFusionWidget(services);
    if (which == "flash")
        return new flash_dot::FlashDotWidget(services);
    if (which == "outline" || which == "filled")
        return new frame_merge::FrameMergeWidget(services, which == "filled");
    if (which == "pairs")
        return new animal_bound::AnimalBoundWidget(services);
    if (which == "line")
        return new line_fusion::LineFusionWidget(services);
    return new e_direction_merge::EDirectionMergeWidget(services);
}

void save(QWidget& window, const QString& path)
{
    window.screen()->grabWindow(window.winId()).save(path);
    QTextStream(stdout) << "saved " << path << Qt::endl;
}

// Confirms the settings dialog with the glasses "左红右蓝" and, where it asks, the mode "集合".
bool answerSettings(kittest::ScreenRoot& root)
{
    AlertCard* dialog = root.settings();
    if (!dialog)
        return false;
    kittest::clickCentreOf(dialog->findChild<RadioRow*>(QStringLiteral("GlassesType.redBlue")));
    if (auto* mode = dialog->findChild<RadioRow*>(QStringLiteral("Mode.close")))
        kittest::clickCentreOf(mode);
    kittest::clickCentreOf(dialog->actionButtons().at(0));
    return true;
}

// Through the first dialogs to the instructions, a shot of them, "开始训练"
// (and the settings asked after it), a second of play, a shot of it.
void takeShots(kittest::ScreenRoot& root, const QString& prefix)
{
    const QString firstLine = QStringLiteral("训练前，请配戴好红蓝眼镜");
    if (!QTest::qWaitFor([&] { return root.settings() || root.card(firstLine); }, kittest::kHangGuardMs))
        return;
    if (answerSettings(root) &&
        !QTest::qWaitFor([&] { return root.card(firstLine) != nullptr; }, kittest::kHangGuardMs))
        return;
    QTest::qWait(400); // the card's layout settles
    save(root.window, prefix + QStringLiteral("-instructions.png"));
    root.press(firstLine, QStringLiteral("开始训练"));
    QTest::qWait(200);
    answerSettings(root);
    QTest::qWait(1000);
    save(root.window, prefix + QStringLiteral("-play.png"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("e");
    const QString shots = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    ScreenServices services;
    if (argc > 3)
        services.seed = QString::fromLocal8Bit(argv[3]).toUInt();
    kittest::ScreenRoot root({1280, 720});
    QWidget& window = root.window;
    window.setWindowTitle(QStringLiteral("fusion_demo"));
    Navigator::setRoot(root.navigator);
    root.followWindowSize();
    setScreenHeight(720);
    QWidget* screen = makeScreen(which, services);
    if (auto* frame = qobject_cast<frame_merge::FrameMergeWidget*>(screen))
        QObject::connect(&frame->game().shapeNameNotifier(), &frame_merge::ShapeNameNotifier::changed,
                         [](const QString& name) { QTextStream(stdout) << "shape " << name << Qt::endl; });
    root.navigator->push(screen);
    window.show();
    if (!shots.isEmpty()) {
        QTimer::singleShot(0, &window, [&root, shots] {
            takeShots(root, shots);
            QCoreApplication::quit();
        });
        return app.exec();
    }
    auto* e = qobject_cast<e_direction_merge::EDirectionMergeWidget*>(screen);
    if (e) {
        QObject::connect(&e->game().separationNotifier(), &random_dot::SeparationNotifier::changed,
                         [](double value) { QTextStream(stdout) << "separation " << value << Qt::endl; });
    }
    // The answer of the round, for whoever drives the demo from a script.
    QTimer answer;
    if (e) {
        QObject::connect(&answer, &QTimer::timeout, &window, [e] {
            static const char* names[] = {"Up", "Down", "Left", "Right"};
            static int last = -1;
            const int direction = int(e->game().direction());
            const int generation = e->game().pattern() ? e->game().pattern()->recordingCount() : 0;
            if (generation != last) {
                last = generation;
                QTextStream(stdout) << "answer " << names[direction] << Qt::endl;
            }
        });
        answer.start(50);
    }
    return app.exec();
}
