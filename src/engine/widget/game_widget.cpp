/*
 * Hosts one game in a widget and drives its life. The constructor or setGame checks that the game
 * is free, subscribes to its state changes and hands it to the pointer input. The first layout
 * after the view is shown starts loading. A finished load mounts the game and attaches a render
 * box, which paints it and asks for repaints. A generation counter drops load results that arrive
 * for a game already replaced. Keys pass through a held-key set, and losing focus or activation
 * sends a release for each held key.
 */
#include "engine/widget/game_widget.h"

#include "engine/components/core/engine_log.h"
#include "engine/components/mixins/keyboard_events.h"
#include "engine/game/game_render_box.h"
#include "engine/widget/game_pointer_input.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <exception>
#include <stdexcept>

namespace pyrix {

namespace {
// Refused before anything of the game or of the view is touched: the other
// view keeps the game as it was, and this one keeps its own.
void requireFreeGame(const std::shared_ptr<PyrixGame>& game)
{
    if (!game) {
        throw std::invalid_argument("A game view needs a game");
    }
    if (game->isAttached()) {
        throw std::logic_error(PyrixGame::attachmentError());
    }
}
} // namespace

GameWidget::GameWidget(std::shared_ptr<PyrixGame> game, QWidget* parent) : GameWidget(std::move(game), Options{}, parent)
{
}

GameWidget::GameWidget(std::shared_ptr<PyrixGame> game, Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options))
{
    setFocusPolicy(Qt::StrongFocus);
    // With input methods off, typed keys reach the view as plain key events.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Qt need not erase before painting, because paintEvent always fills the whole rect with the
    // background colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The pointer input is a QObject child of this view, so it is deleted with the view even when
    // requireFreeGame throws next.
    pointerInput_ = new GamePointerInput(*this, options_.clock);
    requireFreeGame(game);
    initCurrentGame(std::move(game));
    // Focus is asked for again in takeFirstLayout, once the view is visible.
    if (options_.autofocus) {
        setFocus(Qt::OtherFocusReason);
    }
}

// Only destruction calls the game's onDispose; replacing a game through setGame does not.
GameWidget::~GameWidget() { disposeCurrentGame(true); }

void GameWidget::initCurrentGame(std::shared_ptr<PyrixGame> game)
{
    game_ = std::move(game);
    // Bumping the generation makes continuations of a load started for the former game ignore
    // their result.
    ++generation_;
    loadState_ = LoadState::notStarted;
    loadError_.clear();
    // The listener captures this, so disposeCurrentGame removes it before the game can outlive the
    // view.
    listenerId_ = game_->addGameStateListener([this] { onGameStateChange(); });
    pointerInput_->setGame(game_);
    game_->lifecycleStateChange(AppLifecycleState::resumed);
}

void GameWidget::disposeCurrentGame(bool callGameOnDispose)
{
    if (!game_) {
        return;
    }
    // Presses still held are cancelled while their components are still in the tree.
    pointerInput_->setGame(nullptr);
    // The render loop is stopped and detached before the game is told it is paused and removed.
    if (renderBox_) {
        renderBox_->stopLoop();
        renderBox_->detach();
        renderBox_.reset();
    }
    game_->removeGameStateListener(listenerId_);
    game_->lifecycleStateChange(AppLifecycleState::paused);
    game_->finalizeRemoval();
    if (callGameOnDispose) {
        game_->onDispose();
    }
    // Held keys of the old game are forgotten without sending any releases.
    heldKeys_.clear();
}

void GameWidget::setGame(std::shared_ptr<PyrixGame> game)
{
    // The same game again resets nothing and does not restart loading.
    if (game == game_) {
        return;
    }
    requireFreeGame(game);
    disposeCurrentGame(false);
    initCurrentGame(std::move(game));
    // Before the first layout, the new game waits; takeFirstLayout will lay it out and start
    // loading.
    if (layoutTaken_) {
        applyLayout();
    }
    update();
}

void GameWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (renderBox_) {
        renderBox_->setHostShown(true);
    }
    if (!layoutTaken_ && !firstLayoutQueued_) {
        // Queued behind the layout requests the show has just posted.
        firstLayoutQueued_ = true;
        QMetaObject::invokeMethod(this, &GameWidget::takeFirstLayout, Qt::QueuedConnection);
    }
}

void GameWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (renderBox_) {
        renderBox_->setHostShown(false);
    }
}

void GameWidget::takeFirstLayout()
{
    firstLayoutQueued_ = false;
    // The view may have been hidden before this queued call ran. The flag is cleared first, so the
    // next show queues another call.
    if (layoutTaken_ || !isVisible()) {
        return;
    }
    layoutTaken_ = true;
    if (options_.autofocus) {
        setFocus(Qt::OtherFocusReason);
    }
    applyLayout();
}

void GameWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (layoutTaken_) {
        applyLayout();
    }
}

void GameWidget::applyLayout()
{
    // Only a 0 by 0 view is skipped, so the game neither gets that size nor starts loading; a 0 by
    // 300 view still passes.
    if (width() == 0 && height() == 0) {
        return;
    }
    game_->onGameResize(Vec2(width(), height()));
    // A zero-length update lets a running, attached game react to the new size at once.
    if (!game_->paused() && game_->isAttached()) {
        game_->update(0);
    }
    // Loading starts once per game, at its first non-empty layout.
    if (loadState_ == LoadState::notStarted) {
        startLoading();
    }
}

void GameWidget::startLoading()
{
    loadState_ = LoadState::loading;
    QFuture<void> loading = game_->load();
    // An already finished future is handled at once: waitForFinished rethrows a stored exception,
    // whose text becomes the failure reason.
    if (loading.isFinished() && !loading.isCanceled()) {
        try {
            loading.waitForFinished();
        } catch (const std::exception& e) {
            failLoading(QString::fromLocal8Bit(e.what()));
            return;
        } catch (...) {
            failLoading(QStringLiteral("unknown error"));
            return;
        }
        finishLoading();
        return;
    }
    // Continuations run with this view as context, and the captured generation drops results for a
    // game already replaced.
    const quint64 generation = generation_;
    const auto failIfCurrent = [this, generation](const QString& reason) {
        if (generation == generation_) {
            failLoading(reason);
        }
    };
    // A std::exception failure reports its message, while any other failure and a cancellation
    // report fixed reasons.
    loading
        .then(this,
              [this, generation] {
                  if (generation == generation_) {
                      finishLoading();
                  }
              })
        .onFailed(this, [failIfCurrent](const std::exception& e) { failIfCurrent(QString::fromLocal8Bit(e.what())); })
        .onFailed(this, [failIfCurrent] { failIfCurrent(QStringLiteral("unknown error")); })
        .onCanceled(this, [failIfCurrent] { failIfCurrent(QStringLiteral("the load was cancelled")); });
}

void GameWidget::finishLoading()
{
    // The game is mounted and stepped by zero before the render box exists, so its first paint
    // follows an update.
    game_->mount();
    if (!game_->paused()) {
        game_->update(0);
    }
    // The host callbacks hold a QPointer, so after the view is destroyed they repaint nothing and
    // return points unchanged.
    const QPointer<GameWidget> self(this);
    renderBox_ = std::make_unique<GameRenderBox>(
        *game_, GameRenderBox::Host{
                    [self] {
                        if (self) {
                            self->update();
                        }
                    },
                    [self](const Vec2& point) {
                        return self ? Vec2::fromOffset(self->mapFromGlobal(point.toOffset())) : point;
                    },
                    options_.clock,
                });
    renderBox_->setHostShown(isVisible());
    // attach throws std::logic_error when the game is already attached elsewhere.
    try {
        renderBox_->attach();
    } catch (const std::logic_error& e) {
        // Another view took the game while this one was loading it.
        renderBox_.reset();
        failLoading(QString::fromLocal8Bit(e.what()));
        return;
    }
    loadState_ = LoadState::ready;
    update();
}

void GameWidget::failLoading(const QString& reason)
{
    loadState_ = LoadState::failed;
    loadError_ = reason;
    qCWarning(pyrixEngine).noquote() << game_->toString() << "failed to load:" << reason;
    update();
}

void GameWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), game_->backgroundColor());
    // Until the box is attached only the background shows; a failed load adds its reason in red,
    // inset by 8 pixels.
    if (renderBox_ && renderBox_->isAttached()) {
        renderBox_->paint(painter);
    } else if (loadState_ == LoadState::failed) {
        painter.setPen(Qt::red);
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, loadError_);
    }
}

void GameWidget::keyPressEvent(QKeyEvent* event) { handleKeyEvent(event); }

void GameWidget::keyReleaseEvent(QKeyEvent* event) { handleKeyEvent(event); }

void GameWidget::handleKeyEvent(QKeyEvent* event)
{
    // A key that a focused child left unhandled travels on to the view's parent.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    // Events that apply turns down are accepted, so they reach neither the game nor the parent.
    if (!heldKeys_.apply(*event)) {
        event->accept();
        return;
    }
    auto* keyboardGame = dynamic_cast<KeyboardEvents*>(game_.get());
    if (!keyboardGame) {
        event->accept();
        return;
    }
    // The game's answer decides whether the key travels on to the parent.
    event->setAccepted(keyboardGame->onKeyEvent(*event, heldKeys_.keys()));
}

void GameWidget::focusOutEvent(QFocusEvent* event)
{
    releaseHeldKeys();
    QWidget::focusOutEvent(event);
}

void GameWidget::changeEvent(QEvent* event)
{
    // Only losing activation releases keys; gaining it does nothing.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        releaseHeldKeys();
    }
    QWidget::changeEvent(event);
}

// The real release of a key held now goes to whatever took the focus, so the
// game is told of it here; otherwise a game steering by the held keys would go
// on steering behind a dialog.
void GameWidget::releaseHeldKeys()
{
    if (heldKeys_.keys().isEmpty()) {
        return;
    }
    // Sorted so that releases go out in ascending key code, whatever order the set yields.
    QList<int> released = heldKeys_.keys().values();
    std::sort(released.begin(), released.end());
    auto* keyboardGame = dynamic_cast<KeyboardEvents*>(game_.get());
    // Without a keyboard game, the keys are just forgotten.
    if (!keyboardGame) {
        heldKeys_.clear();
        return;
    }
    for (const int key : released) {
        // Each key leaves the set before its release is sent. With A and W held, A's release
        // arrives with only W still held.
        heldKeys_.release(key);
        const QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        keyboardGame->onKeyEvent(release, heldKeys_.keys());
    }
}

void GameWidget::mousePressEvent(QMouseEvent* event)
{
    // The pointer input's filter already consumed left-button presses, so this sees only the other
    // buttons.
    setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

// Any game state change just schedules a repaint.
void GameWidget::onGameStateChange() { update(); }

} // namespace pyrix
