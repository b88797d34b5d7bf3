// Not a test: one raster pattern or one moment of a programme in a window, for
// looking at under Xvfb.
//   bin/raster_demo background <0..7>         the background's pattern k
//   bin/raster_demo programme <0|1> <seconds> programme A or B at that moment, in its game page

#include "engine/game/pyrix_game.h"
#include "engine/widget/game_widget.h"
#include "games/fine_stimulation/stimulate_raster/stim_a_game.h"
#include "games/fine_stimulation/stimulate_raster/stim_a_widget.h"
#include "games/raster/raster_component.h"
#include "pages/game_lists.h"
#include "pages/game_page.h"

#include <QApplication>
#include <QTimer>

namespace {

class BackgroundGame : public pyrix::PyrixGame {
public:
    explicit BackgroundGame(int pattern) : pattern_(pattern) {}
    std::optional<QFuture<void>> onLoad() override
    {
        background_ = std::make_shared<raster::RasterComponent>(*this);
        add(background_);
        return std::nullopt;
    }
    void update(double dt) override
    {
        // Straight to the pattern's three seconds, then in real time.
        if (!skipped_ && background_ && background_->isMounted()) {
            skipped_ = true;
            dt += pattern_ * raster::RasterComponent::switchIntervalSec + 0.9;
        }
        PyrixGame::update(dt);
    }

private:
    int pattern_;
    bool skipped_ = false;
    std::shared_ptr<raster::RasterComponent> background_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("background");
    QWidget window;
    window.resize(1280, 720);
    if (what == QLatin1String("programme")) {
        const int mode = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
        const double at = argc > 3 ? QString::fromLocal8Bit(argv[3]).toDouble() : 10;
        auto* page = new GamePage(gameList1().at(mode == 0 ? 5 : 6), &window);
        page->resize(window.size());
        auto* screen = qobject_cast<stimulate_raster::StimulateWidget*>(page->gameScreen());
        QTimer::singleShot(300, screen, [screen, at] {
            for (double t = 0; t < at; t += 0.05)
                screen->game()->update(0.05);
        });
    } else {
        const int pattern = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
        auto* view = new pyrix::GameWidget(std::make_shared<BackgroundGame>(pattern), &window);
        view->resize(window.size());
    }
    window.show();
    return app.exec();
}
