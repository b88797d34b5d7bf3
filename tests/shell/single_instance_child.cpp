// A copy of the program for the single-instance tests: it claims its settings
// folder as zevu does, then opens the page of "舒尔特表" and counts training time.
// It prints
//   open                   once the page's clock runs
//   counted <seconds>      after each second it counts (a tenth of a real second)
//   in front <state>       when a second start brought it to the front; the state
//                          is "minimised" or "normal", then "active" or "inactive"
// and reads commands, one a line, on standard input:
//   minimise               minimises the window, then prints "minimised"
//   quit                   prints "counted <seconds>" once that count is stored,
//                          and ends
// A second start prints what the program prints and ends with its status.
#include "common/widget/navigator.h"
#include "kv/global_kv.h"
#include "pages/game_lists.h"
#include "pages/game_page.h"
#include "pages/game_time_widget.h"
#include "platform/platform.h"
#include "platform/single_instance.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {
void say(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::applyApplicationIdentity();
    platform::SingleInstance instance(QFileInfo(KeyValueStore::defaultFilePath()).absolutePath());
    switch (instance.claim()) {
    case platform::SingleInstance::Claim::runHere: break;
    case platform::SingleInstance::Claim::handedOver: return 0;
    case platform::SingleInstance::Claim::unanswered: return 1;
    }
    GlobalKV::instance();
    GameTimeWidget::setTickIntervalForTesting(100);

    Navigator navigator;
    QObject::connect(&instance, &platform::SingleInstance::showRequested, &navigator, [&navigator] {
        platform::bringToFront(&navigator);
        // Activation reaches the window through the window system's queue.
        QTimer::singleShot(0, &navigator, [&navigator] {
            say(QByteArray("in front ") + (navigator.isMinimized() ? "minimised " : "normal ")
                + (navigator.isActiveWindow() ? "active" : "inactive"));
        });
    });

    QPointer<GamePage> page;
    // After the settings have loaded, as in the program, where the catalogue comes first.
    QTimer::singleShot(0, &app, [&] {
        navigator.resize(1280, 720);
        navigator.push(new QWidget);
        page = new GamePage(gameList3().front());
        navigator.push(page);
        navigator.show();
        auto* poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, &app, [&page, opened = false, counted = -1]() mutable {
            if (!page || !page->timeWidget()->isTicking())
                return;
            if (!opened) {
                opened = true;
                counted = page->timeWidget()->seconds();
                say("open");
            } else if (page->timeWidget()->seconds() != counted) {
                counted = page->timeWidget()->seconds();
                say("counted " + QByteArray::number(counted));
            }
        });
        poll->start(1);
    });

    QByteArray input;
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &app, [&] {
        char chunk[256];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            commands.setEnabled(false);
            app.quit();
            return;
        }
        input.append(chunk, got);
        while (input.contains('\n')) {
            const QByteArray command = input.left(input.indexOf('\n'));
            input.remove(0, command.size() + 1);
            if (command == "minimise") {
                navigator.showMinimized();
                say("minimised");
            } else if (command == "quit" && page) {
                // A closed page counts no more; its last count's write is queued behind
                // the tick that made it.
                const int counted = page->timeWidget()->seconds();
                navigator.closeTopRoute();
                QCoreApplication::sendPostedEvents();
                say("counted " + QByteArray::number(counted));
                app.quit();
            }
        }
    });
    return app.exec();
}
