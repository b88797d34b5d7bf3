// A program with one game page open, for the test that kills it:
//   game_page_child open   opens the page of "舒尔特表", prints "open" once its
//                          clock has started and then "counted <seconds>" after each
//                          second it counts; runs until it is killed
//   game_page_child read   prints the stored seconds of the binocular budget
#include "common/widget/navigator.h"
#include "kv/global_kv.h"
#include "pages/game_lists.h"
#include "pages/game_page.h"
#include "pages/game_time_widget.h"
#include "platform/platform.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::applyApplicationIdentity();
    const QString mode = app.arguments().value(1);
    GlobalKV& kv = GlobalKV::instance();

    Navigator navigator;
    // After the settings have loaded, as in the program, where the catalogue comes first.
    QTimer::singleShot(0, &app, [&] {
        if (mode != QLatin1String("open")) {
            std::printf("%d\n", kv.type3Time.value());
            app.quit();
            return;
        }
        navigator.resize(1280, 720);
        navigator.push(new QWidget);
        auto* page = new GamePage(gameList3().front());
        navigator.push(page);
        navigator.show();
        auto* poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, &app, [page, opened = false, counted = -1]() mutable {
            if (!page->timeWidget()->isTicking())
                return;
            if (!opened) {
                opened = true;
                counted = page->timeWidget()->seconds();
                std::printf("open\n");
            } else if (page->timeWidget()->seconds() != counted) {
                counted = page->timeWidget()->seconds();
                std::printf("counted %d\n", counted);
            }
            std::fflush(stdout);
        });
        poll->start(1);
    });
    return app.exec();
}
