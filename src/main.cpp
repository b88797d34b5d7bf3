#include "games/web_game/web_view_platform.h"
#include "kv/global_kv.h"
#include "my_app.h"
#include "platform/platform.h"
#include "window_setup.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    web_game::decideBrowserSandbox();
    // The browser engine learns its URL schemes only before the application exists.
    web_game::registerWebViewSchemes();
    platform::registerPlugins();

    QApplication app(argc, argv);
    platform::applyApplicationIdentity();
    platform::announceWebViewPlatform();

    platform::initWindowManager();
    QWidget window;
    web_game::primeWindowForWebViews(&window);
    window.setWindowTitle(QStringLiteral("zevu"));
    platform::restrictToLandscapeOrientations();

    startWindowSetup(&window);
    GlobalKV::instance();

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new MyApp);

    return app.exec();
}
