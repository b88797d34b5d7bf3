/*
 * Runs the free line-fusion exercise. onLoad schedules the pictures 100 ms later on a game-scoped
 * timer that onRemove cancels. The pair is built only once the pictures are wanted and a resize
 * has given a canvas. Separation changes move the two pictures evenly about the centre and are
 * reported through the callbacks, and a mode switch rebuilds the pair in swapped colours.
 */
#include "games/binocular_vision/merge_view/line_fusion/line_fusion_game.h"

#include "common/log.h"
#include "games/binocular_vision/merge_view/components/fusion_states.h"

#include <QKeyEvent>
#include <algorithm>

namespace line_fusion {
namespace {

const QColor kRed = QColor::fromRgba(0xFFFF0000);
const QColor kBlue = QColor::fromRgba(0xFF0000FF);
const QString kLeftPath = QStringLiteral("assets/res/img_cat1.png");
const QString kRightPath = QStringLiteral("assets/res/img_cat2.png");

} // namespace

LineFusionGame::LineFusionGame(ScreenServices services, LineFusionCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks))
{
}

LineFusionGame::~LineFusionGame() = default;

std::optional<QFuture<void>> LineFusionGame::onLoad()
{
    timers_.after(
        kPictureDelayMs,
        [this] {
            initializeImages();
            const pyrix::Vec2 canvas = size();
            printLine(QStringLiteral("训练区域大小: ") + QString::number(canvas.x()) + QStringLiteral(" x ") +
                      QString::number(canvas.y()));
        },
        GameTimers::Scope::game);
    return std::nullopt;
}

void LineFusionGame::onGameResize(const pyrix::Vec2& size)
{
    PyrixGame::onGameResize(size);
    // Only positions are updated here; a pair wanted before the first resize is built by the next
    // makeImages call.
    hasCanvas_ = true;
    updateImagePositions();
}

void LineFusionGame::onRemove()
{
    timers_.cancelAll();
    PyrixGame::onRemove();
}

bool LineFusionGame::leftIsRed() const
{
    // Without a record the glasses count as not blue-red. Divergence gives a red left picture only
    // with blue-red glasses, and convergence gives the opposite, so switching the mode swaps the
    // colours.
    const bool blueRed = bean && bean->glasses == GlassesType::blueRed;
    return divergence_ ? blueRed : !blueRed;
}

void LineFusionGame::initializeImages()
{
    imagesWanted_ = true;
    makeImages();
}

void LineFusionGame::makeImages()
{
    if (!hasCanvas_)
        return;
    // The old pair is removed before a new one is added, so the game holds at most one pair.
    if (leftImage_)
        remove(leftImage_);
    if (rightImage_)
        remove(rightImage_);
    const pyrix::Vec2 canvas = size();
    const pyrix::Vec2 centre(canvas.x() / 2, canvas.y() / 2);
    const pyrix::Vec2 box(kPictureSide, kPictureSide);
    const bool red = leftIsRed();
    leftImage_ = std::make_shared<FusionImage>(kLeftPath, red ? kRed : kBlue, centre, box);
    rightImage_ = std::make_shared<FusionImage>(kRightPath, red ? kBlue : kRed, centre, box);
    add(leftImage_);
    add(rightImage_);
    updateImagePositions();
}

void LineFusionGame::updateImagePositions()
{
    if (!hasCanvas_ || !leftImage_ || !rightImage_)
        return;
    const pyrix::Vec2 canvas = size();
    // Each picture sits half the separation from the centre: an 800-px canvas and a separation of
    // 50 put them at x 375 and 425.
    leftImage_->setPosition(pyrix::Vec2(canvas.x() / 2 - separation_ / 2, canvas.y() / 2));
    rightImage_->setPosition(pyrix::Vec2(canvas.x() / 2 + separation_ / 2, canvas.y() / 2));
}

void LineFusionGame::tellSeparation()
{
    if (callbacks_.onSeparationChanged)
        callbacks_.onSeparationChanged(separation_);
}

void LineFusionGame::adjustSeparation(bool increase)
{
    // Clamped to 0..300 in 5-px steps; at a bound the value stays the same but is still reported.
    separation_ = increase ? std::min(separation_ + kStep, kMaxSeparation) : std::max(separation_ - kStep, 0.0);
    updateImagePositions();
    tellSeparation();
}

void LineFusionGame::reset()
{
    separation_ = 0;
    tellSeparation();
    updateImagePositions();
}

// Unlike reset, start does not report the separation, only the training-started state.
void LineFusionGame::start()
{
    separation_ = 0;
    updateImagePositions();
    if (callbacks_.onStateChanged)
        callbacks_.onStateChanged(merge_view::kTrainingStarted);
}

void LineFusionGame::freshColor(bool change)
{
    if (change) {
        divergence_ = !divergence_;
        if (callbacks_.onModeChanged)
            callbacks_.onModeChanged(divergence_);
    }
    // Before the pictures are due there is nothing to recolour: they take
    // these colours when they come, and only one pair ever exists.
    if (imagesWanted_)
        makeImages();
    reset();
}

bool LineFusionGame::onKeyEvent(const QKeyEvent& event, const QSet<int>&)
{
    // Releases and auto-repeats are ignored, so holding an arrow moves one step only.
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat())
        return false;
    switch (event.key()) {
    case Qt::Key_Space:
        reset();
        return true;
    case Qt::Key_Up:
        adjustSeparation(true);
        return true;
    case Qt::Key_Down:
        adjustSeparation(false);
        return true;
    case Qt::Key_C:
        freshColor(true);
        return true;
    default:
        return false;
    }
}

} // namespace line_fusion
