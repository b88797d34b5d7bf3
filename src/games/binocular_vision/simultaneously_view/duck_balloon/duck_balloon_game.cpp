/*
 * Runs the letter-balloon rounds. onLoad puts the duck at the bottom centre and deals a row. start
 * and nextLevel remove the old balloons, shuffle A–P, keep letterCount letters and scatter one
 * balloon per letter in the upper band. A tap on a balloon while the duck is home sends the duck
 * there. On arrival, checkBalloon compares the balloon's letter with currentLetters[currentIndex]:
 * a match bursts it with a firework and advances, and a mismatch plays the failure sound.
 * Finishing the row counts the level and reports kLevelComplete. The bottom row is cached as an
 * image and redrawn only when it changes.
 */
#include "games/binocular_vision/simultaneously_view/duck_balloon/duck_balloon_game.h"

#include "engine/events/position_info.h"
#include "game_audio/game_sound_interface.h"
#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"
#include "games/kit/firework_component.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace duck_balloon {
namespace {
// Balloon side as a share of canvas height; the duck, row font and row top below are shares of
// height as well.
constexpr double kBalloonShare = 0.15;
constexpr double kDuckShare = 0.1;
// Each balloon claims a square 1.2 times its side, so neighbours keep a gap.
constexpr double kPlaceMargin = 1.2;
constexpr double kRowFontShare = 0.05;
constexpr double kRowTop = 0.9;

QFont rowFont(double pixels)
{
    QFont font;
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setWeight(QFont::Bold);
    return font;
}
} // namespace

DuckBalloonGame::DuckBalloonGame(ScreenServices services, DuckBalloonCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

int DuckBalloonGame::letterCount(int completedLevels)
{
    // With 0 or 1 completed levels the row has 4 letters, with 2 it has 5, and from 8 on it stays
    // at 8.
    return std::min(completedLevels / 2 + kMinLetters, kMaxLetters);
}

std::optional<QFuture<void>> DuckBalloonGame::onLoad()
{
    const pyrix::Vec2 canvas = size();
    // Home is at the horizontal centre, 0.8 down the canvas. The duck shares the game's timers, so
    // onRemove cancels its pause.
    duck = std::make_shared<Duck>(pyrix::Vec2(canvas.x() / 2, 0.8 * canvas.y()), kDuckShare * canvas.y(), timers_);
    add(duck);
    generateNewLetterSequence();
    createBalloons();
    return std::nullopt;
}

void DuckBalloonGame::onRemove()
{
    // The pause at a balloon would move a duck that has left its view.
    timers_.cancelAll();
    PyrixGame::onRemove();
}

void DuckBalloonGame::start()
{
    // Old balloons leave the tree before the deal, and currentIndex restarts at the row's first
    // letter.
    for (const auto& balloon : balloons)
        balloon->removeFromParent();
    balloons.clear();
    isPlaying = true;
    currentIndex = 0;
    generateNewLetterSequence();
    createBalloons();
}

void DuckBalloonGame::nextLevel()
{
    // The row alternates red and blue each level; each balloon's colour is drawn at random
    // independently of it.
    isRedSequence = !isRedSequence;
    start();
}

void DuckBalloonGame::generateNewLetterSequence()
{
    QStringList letters;
    // Sixteen letters, enough for kMaxLetters.
    for (char c = 'A'; c <= 'P'; ++c)
        letters << QString(QChar(c));
    std::shuffle(letters.begin(), letters.end(), random_);
    currentLetters = letters.mid(0, letterCount(completedLevels));
}

void DuckBalloonGame::createBalloons()
{
    for (const auto& balloon : balloons)
        balloon->removeFromParent();
    balloons.clear();

    const double w = size().x();
    const double h = size().y();
    const double a = kBalloonShare * h;
    const double half = kPlaceMargin * a / 2;
    // The balloons are placed in their own shuffled order, so their positions do not follow the
    // row's order.
    QStringList order = currentLetters;
    std::shuffle(order.begin(), order.end(), random_);
    std::uniform_real_distribution<double> unit(0, 1);
    std::bernoulli_distribution coin;
    std::vector<QRectF> placed;
    for (const QString& letter : order) {
        // Up to kPlaceDraws draws per letter. If every draw overlaps a placed square, that letter
        // gets no balloon.
        for (int draw = 0; draw < kPlaceDraws; ++draw) {
            // For an 800 × 600 canvas, a is 90 and half is 54, so x lies in [90, 710] and y in
            // [90, 390].
            const double x = a + unit(random_) * (w - 2 * a);
            const double y = a + unit(random_) * 0.5 * h;
            const QRectF square(x - half, y - half, 2 * half, 2 * half);
            // Touching squares do not overlap.
            const bool taken = std::any_of(placed.begin(), placed.end(), [&](const QRectF& other) {
                return square.left() < other.right() && other.left() < square.right() &&
                       square.top() < other.bottom() && other.top() < square.bottom();
            });
            if (taken)
                continue;
            placed.push_back(square);
            // The coin gives each balloon red or blue at even odds.
            auto balloon = std::make_shared<Balloon>(pyrix::Vec2(x, y), a, letter, coin(random_));
            add(balloon);
            balloons.push_back(balloon);
            break;
        }
    }
}

void DuckBalloonGame::onTapDown(pyrix::TapDownInfo& info)
{
    // A tap counts only with the duck at home: a flight started during its
    // pause at a balloon would be overtaken by the flight home.
    if (!isPlaying || !duck || !duck->isHome())
        return;
    // A hit is within half the balloon's side of its centre; the first balloon in the list that is
    // hit wins.
    const pyrix::Vec2 point = info.eventPosition().widget();
    for (const auto& balloon : balloons) {
        const pyrix::Vec2 centre(balloon->position());
        if (centre.distanceTo(point) > balloon->size().x() / 2)
            continue;
        // A weak pointer lets the callback skip a balloon that was destroyed during the flight.
        std::weak_ptr<Balloon> tapped = balloon;
        duck->moveTo(centre, [this, tapped] {
            if (auto still = tapped.lock())
                checkBalloon(still);
        });
        return;
    }
}

void DuckBalloonGame::checkBalloon(const std::shared_ptr<Balloon>& balloon)
{
    // A row dealt anew during the flight has taken this balloon away: it is
    // no longer judged against the new row.
    if (std::find(balloons.begin(), balloons.end(), balloon) == balloons.end())
        return;
    // The index check covers a flight that lands after the row is already finished.
    if (currentIndex >= currentLetters.size() || balloon->letter != currentLetters.at(currentIndex)) {
        services_.soundService().playFailedSound();
        return;
    }
    add(std::make_shared<FireworkEffect>(pyrix::Vec2(balloon->position()), pyrix::Vec2(1, 1),
                                         FireworkOptions{.alpha = 0.7, .seed = quint32(random_())}));
    balloon->removeFromParent();
    std::erase(balloons, balloon);
    services_.soundService().playSuccessSound();
    ++currentIndex;
    if (currentIndex >= currentLetters.size())
        levelComplete();
}

void DuckBalloonGame::levelComplete()
{
    isPlaying = false;
    ++completedLevels;
    if (callbacks_.onStateChanged)
        callbacks_.onStateChanged(simultaneously_view::states::kLevelComplete);
}

QPointF DuckBalloonGame::rowLetterCorner(int i, int n) const
{
    // Letters sit 1.5 s apart in a row n·1.5s − 0.5s wide, centred. For an 800 × 600 canvas and n
    // 4: s is 30, the width 150 and x0 325, so the letters sit at x 325, 370, 415 and 460 with y
    // 540.
    const double s = kRowFontShare * canvasSize().y();
    const double x0 = (canvasSize().x() - (n * 1.5 * s - 0.5 * s)) / 2;
    return {x0 + i * 1.5 * s, kRowTop * canvasSize().y()};
}

void DuckBalloonGame::render(QPainter& canvas)
{
    PyrixGame::render(canvas);
    drawLetterSequence(canvas);
}

void DuckBalloonGame::drawLetterSequence(QPainter& canvas)
{
    // Rounded up to whole pixels, so tiny fractional resizes do not count as a change of key.
    const QSize canvasSize(int(std::ceil(size().x())), int(std::ceil(size().y())));
    RowKey key{currentLetters, currentIndex, isRedSequence, canvasSize};
    // The row is rebuilt only when letters, progress, colour or canvas size change; otherwise the
    // cached picture is blitted.
    if (row_.isNull() || !(key == rowKey_)) {
        rowKey_ = key;
        const double s = kRowFontShare * size().y();
        const QFont font = rowFont(s);
        const QFontMetricsF metrics(font);
        const QPointF origin = rowLetterCorner(0, int(currentLetters.size()));
        const double top = origin.y();
        // The strip under the row, from the row's first corner to the canvas's right edge.
        const QRectF strip(0, top, std::max(1.0, size().x()), std::max(1.0, metrics.height()));
        // One text line tall and as wide as the canvas. Corners are shifted up by top into the
        // strip's own coordinates.
        row_ = QImage(strip.size().toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
        row_.fill(Qt::transparent);
        QPainter painter(&row_);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(QColor::fromRgba(isRedSequence ? 0xFFFF0000 : 0xFF0000FF));
        for (int i = 0; i < currentLetters.size(); ++i) {
            const QPointF corner = rowLetterCorner(i, int(currentLetters.size())) - QPointF(0, top);
            const QString& letter = currentLetters.at(i);
            painter.drawText(corner + QPointF(0, metrics.ascent()), letter);
            // Letters already reached are struck through at the font's strike-out position, in the
            // row's colour.
            if (i < currentIndex) {
                const double y = corner.y() + metrics.ascent() - metrics.strikeOutPos();
                painter.fillRect(QRectF(corner.x(), y - metrics.lineWidth() / 2, metrics.horizontalAdvance(letter),
                                        std::max(1.0, metrics.lineWidth())),
                                 painter.pen().color());
            }
        }
    }
    // Blitted at the same height as top, so the strip's coordinates line up with the canvas.
    canvas.drawImage(QPointF(0, kRowTop * size().y()), row_);
}

} // namespace duck_balloon
