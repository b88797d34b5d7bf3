// Not a test: the time of a full repaint of the catalogue at 1280 x 720, as the
// window's backing store gets it (panels, outlined titles, cards and effects).
//   QT_QPA_PLATFORM=offscreen bin/bench_catalogue_paint

#include "pages/game_list_page.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QVBoxLayout>
#include <QtTest>
#include <algorithm>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1280, 720);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new GameListPage;
    layout->addWidget(page);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(200);
    std::vector<double> ms;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer timer;
        timer.start();
        window.repaint();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    QTextStream(stdout) << "full catalogue repaint (1280x720): median " << ms[ms.size() / 2] << " ms, worst "
                        << ms.back() << " ms\n";
    return 0;
}
