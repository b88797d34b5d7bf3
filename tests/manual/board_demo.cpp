// Not a test: one of the two board screens in a 1280 × 720 window, for a
// person to look at or play under Xvfb.
//   board_demo link|marble

#include "games/binocular_vision/stereoscopic_view/link_game/link_game_widget.h"
#include "games/binocular_vision/stereoscopic_view/marble_link/marble_link_widget.h"
#include "support/screen_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kittest::ScreenRoot root({1280, 720});
    const bool marbles = argc > 1 && QByteArray(argv[1]) == "marble";
    root.navigator->push(marbles ? static_cast<QWidget*>(new marble_link::MarbleLinkWidget)
                            : static_cast<QWidget*>(new link_game::LinkGameWidget));
    root.window.show();
    return app.exec();
}
