#include "games/web_game/web_view_platform.h"
#include "kv/global_kv.h"
#include "my_app.h"
#include "platform/platform.h"
#include "platform/single_instance.h"
#include "window_setup.h"

#include <QApplication>
#include <QFileInfo>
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
    // Before anything reads or writes the settings: a second start hands over to the
    // copy that already runs with them and ends here.
    platform::SingleInstance instance(QFileInfo(KeyValueStore::defaultFilePath()).absolutePath());
    switch (instance.claim()) {
    case platform::SingleInstance::Claim::runHere: break;
    case platform::SingleInstance::Claim::handedOver: return 0;
    case platform::SingleInstance::Claim::unanswered: return 1;
    }
    platform::announceWebViewPlatform();

    platform::initWindowManager();
    QWidget window;
    web_game::primeWindowForWebViews(&window);
    window.setWindowTitle(QStringLiteral("zevu"));
    QObject::connect(&instance, &platform::SingleInstance::showRequested, &window,
                     [&window] { platform::bringToFront(&window); });
    platform::restrictToLandscapeOrientations();

    startWindowSetup(&window);
    GlobalKV::instance();

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new MyApp);

    return app.exec();
}
