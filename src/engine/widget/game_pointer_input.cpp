#include "engine/widget/game_pointer_input.h"

#include "engine/components/mixins/mouse_movement_detector.h"
#include "engine/game/pyrix_game.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStyleHints>
#include <QWidget>

namespace pyrix {

namespace {
Vec2 globalPointOf(const QMouseEvent& event) { return Vec2::fromOffset(event.globalPosition()); }
} // namespace

GamePointerInput::GamePointerInput(QWidget& view, const MonotonicClock& clock) : QObject(&view), view_(view)
{
    if (clock) {
        router_.setClock([clock] { return clock() / 1000; });
    }
    router_.setSlop(QGuiApplication::styleHints()->startDragDistance());
    longTapTimer_.setSingleShot(true);
    connect(&longTapTimer_, &QTimer::timeout, this, &GamePointerInput::pollTimers);
    view_.installEventFilter(this);
}

GamePointerInput::~GamePointerInput() { cancelAll(); }

void GamePointerInput::setGame(const std::shared_ptr<PyrixGame>& game)
{
    activePointerId_ = 0;
    router_.setGame(game);
    const std::weak_ptr<PyrixGame> weak = game;
    router_.setGlobalToCanvas([weak](const Vec2& point) {
        const auto game = weak.lock();
        return game ? game->convertGlobalToLocalCoordinate(point) : point;
    });
    view_.setMouseTracking(game && dynamic_cast<MouseMovementDetector*>(game.get()) != nullptr);
    armLongTapTimer();
}

void GamePointerInput::cancelAll()
{
    activePointerId_ = 0;
    router_.cancelAll();
    armLongTapTimer();
}

void GamePointerInput::pollTimers()
{
    router_.pollTimers();
    armLongTapTimer();
}

void GamePointerInput::armLongTapTimer()
{
    if (const std::optional<qint64> wait = router_.msUntilNextTimer()) {
        longTapTimer_.start(static_cast<int>(*wait));
    } else {
        longTapTimer_.stop();
    }
}

bool GamePointerInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &view_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<const QMouseEvent&>(*event).button() == Qt::LeftButton) {
            // The view takes the focus before the game hears the press, and the
            // press goes no further: a card that the tap opens keeps the focus.
            view_.setFocus(Qt::MouseFocusReason);
            press(static_cast<const QMouseEvent&>(*event));
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        // It follows the second click's own press, which is the pointer already;
        // only where no press came first does it begin one.
        if (!activePointerId_) {
            press(static_cast<const QMouseEvent&>(*event));
        }
        break;
    case QEvent::MouseMove:
        move(static_cast<const QMouseEvent&>(*event));
        break;
    case QEvent::MouseButtonRelease:
        release(static_cast<const QMouseEvent&>(*event));
        break;
    case QEvent::Leave:
        // With the button held the view keeps the mouse; a leave then means the release went elsewhere.
        if (activePointerId_ && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
            cancelActivePointer();
        }
        break;
    case QEvent::WindowDeactivate:
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::UngrabMouse:
        cancelActivePointer();
        break;
    case QEvent::EnabledChange:
        if (!view_.isEnabled()) {
            cancelActivePointer();
        }
        break;
    default:
        break;
    }
    return false;
}

void GamePointerInput::press(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton) {
        return;
    }
    // A press while another is held: that one's release was lost.
    cancelActivePointer();
    activePointerId_ = nextPointerId_++;
    const PointerDeviceKind kind =
        event.pointingDevice() && event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen
            ? PointerDeviceKind::touch
            : PointerDeviceKind::mouse;
    router_.pointerDown(activePointerId_, globalPointOf(event), kind);
    armLongTapTimer();
}

void GamePointerInput::move(const QMouseEvent& event)
{
    if (activePointerId_ && (event.buttons() & Qt::LeftButton)) {
        router_.pointerMove(activePointerId_, globalPointOf(event));
        armLongTapTimer();
    } else if (event.buttons() == Qt::NoButton) {
        if (activePointerId_) {
            // The button is up and no release came: that press is over.
            cancelActivePointer();
        }
        router_.hover(globalPointOf(event));
    }
}

void GamePointerInput::release(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || !activePointerId_) {
        return;
    }
    const int id = activePointerId_;
    activePointerId_ = 0;
    router_.pointerUp(id, globalPointOf(event));
    armLongTapTimer();
}

void GamePointerInput::cancelActivePointer()
{
    if (!activePointerId_) {
        return;
    }
    const int id = activePointerId_;
    activePointerId_ = 0;
    router_.pointerCancel(id);
    armLongTapTimer();
}

} // namespace pyrix
