// Not a test: the peg or the wire screen in a 1280×720 window, for looking at
// under Xvfb, optionally played into a scene first:
//   bin/peg_wire_demo peg [start|drag|over]
//   bin/peg_wire_demo wire [start|passed|touch|done]

#include "games/fine_stimulation/jump_chess/jump_chess_widget.h"
#include "games/fine_stimulation/wire_thread/wire_thread_widget.h"
#include "games/kit/overlay_message.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Finds the card the screen is showing over the game; if there is none, or it is not an
// OverlayMessage, nothing happens. Every button holding a label with exactly this text is clicked,
// not only the first, at its centre mapped into the top-level window, because the click is sent to
// the window's QWindow in that window's coordinates.
void pressButton(BaseGameState* screen, const QString& text)
{
    auto* card = qobject_cast<OverlayMessage*>(screen->overlay().value());
    if (!card)
        return;
    for (QWidget* button : card->buttons())
        for (QLabel* label : button->findChildren<QLabel*>())
            if (label->text() == text)
                QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, {},
                                  button->mapTo(button->window(), button->rect().center()));
}

// Presses at from, then moves in eight equal steps, so the screen sees a sliding finger rather
// than a jump. For example, from (0, 0) to (80, 0) it moves through x = 10, 20, … 80. With release
// false the button stays down, which leaves the drag in progress for the picture.
void drag(QWindow* window, QPointF from, QPointF to, bool release = true)
{
    QTest::mousePress(window, Qt::LeftButton, {}, from.toPoint());
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(window, (from + (to - from) * i / 8.0).toPoint());
    if (release)
        QTest::mouseRelease(window, Qt::LeftButton, {}, to.toPoint());
}

// Centre of a board hole in window pixels: 72 px holes, with the board's corner at (388, 108). For
// example, hole(3, 3) = (388 + 3.5 × 72, 108 + 3.5 × 72) = (640, 360), the middle of the 1280 ×
// 720 window.
QPointF hole(int row, int column) { return {388 + (column + 0.5) * 72, 108 + (row + 0.5) * 72}; }

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Any word other than "wire", or none, shows the peg screen.
    const QString game = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("peg");
    const QString scene = argc > 2 ? QString::fromLatin1(argv[2]) : QString();
    QWidget window;
    window.resize(1280, 720);
    auto* layout = new QVBoxLayout(&window);
    // With no margins, the screen fills the window, so window coordinates are the screen's own,
    // which hole() and the wire offsets rely on.
    layout->setContentsMargins(0, 0, 0, 0);
    BaseGameState* screen = nullptr;
    if (game == QStringLiteral("wire"))
        screen = new wire_thread::WireThreadWidget({.seed = 11});
    else
        screen = new jump_chess::JumpChessWidget;
    layout->addWidget(screen);
    window.show();

    // The 1.5 s delay lets the window appear and the game load before any input is sent. Capturing
    // main's locals by reference holds because app.exec() below keeps them alive while the timer
    // fires.
    QTimer::singleShot(1500, &window, [&] {
        // Taken inside the timer, since the native window exists only once the window has been
        // shown.
        QWindow* handle = window.windowHandle();
        if (scene.isEmpty())
            return;
        if (auto* peg = qobject_cast<jump_chess::JumpChessWidget*>(screen)) {
            // Dismisses the opening card before any move, so the drags reach the board.
            pressButton(screen, QStringLiteral("开始训练"));
            if (scene == QStringLiteral("drag")) {
                // One jump from (1, 3) over (2, 3) into (3, 3), then a second peg held just beside
                // (3, 3), offset by (6, 10), without letting go.
                drag(handle, hole(1, 3), hole(3, 3));
                drag(handle, hole(3, 5), hole(3, 3) + QPointF(6, 10), false);
            } else if (scene == QStringLiteral("over")) {
                // Each row is {from row, from column, to row, to column}, played in order; each
                // jump depends on the board the previous ones left.
                const int script[][4] = {{5, 3, 3, 3}, {2, 3, 4, 3}, {3, 5, 3, 3}, {0, 3, 2, 3}, {3, 2, 3, 4}, {3, 0, 3, 2}};
                for (const auto& j : script)
                    drag(handle, hole(j[0], j[1]), hole(j[2], j[3]));
            }
            (void)peg;
        } else if (auto* wire = qobject_cast<wire_thread::WireThreadWidget*>(screen)) {
            // processEvents lets the click on the instructions card be handled before the game's
            // state is read below.
            pressButton(screen, QStringLiteral("知道了"));
            QApplication::processEvents();
            auto& played = wire->game();
            if (scene == QStringLiteral("start"))
                return;
            const QPointF start = played.wire->startPoint.toOffset();
            // Position of obstacle j as a window point; at() throws if there are fewer obstacles
            // than asked for.
            const auto wall = [&](int j) { return played.obstacles.at(size_t(j))->position().toOffset(); };
            if (scene == QStringLiteral("passed")) {
                drag(handle, start, wall(1));
                drag(handle, wall(1), QPointF(wall(0).x() + 80, wall(1).y() + 60), false);
            } else if (scene == QStringLiteral("touch")) {
                // Ends 200 px below wall 1 rather than at it.
                drag(handle, start, wall(1) + QPointF(0, 200));
            } else if (scene == QStringLiteral("done")) {
                drag(handle, start, wall(1));
                drag(handle, wall(1), wall(0));
                // Through wall 1 and wall 0, then out to x = 25 on wall 0's row, released.
                drag(handle, wall(0), QPointF(25, wall(0).y()));
            }
        }
    });
    return app.exec();
}
