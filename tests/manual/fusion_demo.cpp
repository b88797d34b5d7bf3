// Not a test: shows one fusion screen in a window the way the game page hosts
// it (navigator, toast layer, the window height published), so a person can
// play it under Xvfb and look at screenshots.
//   fusion_demo e|fruit|ring

#include "common/utils/screen_height.h"
#include "games/binocular_vision/merge_view/e_direction_merge/e_direction_merge_widget.h"
#include "games/binocular_vision/merge_view/shape_fusion/shape_fusion_widget.h"
#include "games/binocular_vision/merge_view/shape_merge/shape_merge_widget.h"
#include "support/screen_window.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("e");
    kittest::ScreenRoot root({1280, 720});
    QWidget& window = root.window;
    window.setWindowTitle(QStringLiteral("fusion_demo"));
    Navigator::setRoot(root.navigator);
    root.followWindowSize();
    setScreenHeight(720);
    QWidget* screen = which == "fruit"  ? static_cast<QWidget*>(new shape_merge::ShapeMergeWidget)
                      : which == "ring" ? static_cast<QWidget*>(new shape_fusion::ShapeFusionWidget)
                                        : static_cast<QWidget*>(new e_direction_merge::EDirectionMergeWidget);
    root.navigator->push(screen);
    window.show();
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
