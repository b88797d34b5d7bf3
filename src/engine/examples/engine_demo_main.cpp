// Shows the engine's demo game in a window. With --quit-after MS it closes by
// itself, so it can be run under Xvfb and photographed.

#include "engine/examples/demo_window.h"
#include "engine/examples/moving_rectangle_game.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption quitAfter(QStringLiteral("quit-after"), QStringLiteral("Close after this many milliseconds."),
                                       QStringLiteral("ms"));
    parser.addOption(quitAfter);
    parser.process(app);

    auto game = std::make_shared<pyrixdemo::MovingRectangleGame>();
    {
        pyrixdemo::DemoWindow window(game);
        window.setWindowTitle(QStringLiteral("engine demo"));
        window.resize(960, 600);
        window.show();
        if (parser.isSet(quitAfter)) {
            QTimer::singleShot(parser.value(quitAfter).toInt(), &app, &QApplication::quit);
        }
        return app.exec();
    }
}
