/*
 * Runs the save-the-bee round. A bee sits at the centre of gameArea, and spiders spawned at random
 * edge points crawl toward it, each carrying one of four letters. Key A–D, or a tap on one of four
 * on-screen buttons, destroys the oldest spider with that letter. render draws the buttons and a
 * health bar each frame. Bites lower health, and the round ends at zero.
 */
#include "games/binocular_vision/simultaneously_view/save_bee_sv/save_bee_game.h"

#include "engine/events/position_info.h"
#include "game_audio/game_sound_interface.h"
#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"
#include "games/kit/firework_component.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace save_bee_sv {
namespace {
// Sizes and speed are shares of the game area's height: on an area 600 high the bee is 60, a
// spider 48, and a spider crawls 30 pixels per second.
constexpr double kBeeShare = 0.1;
constexpr double kSpiderShare = 0.08;
constexpr double kSpeedShare = 0.05;
// The health bar is 200 wide and centred, from y 20 to 30; the fill is inset by 2 on each side.
constexpr double kBarHalf = 100;
constexpr double kBarTop = 20;
constexpr double kBarBottom = 30;
constexpr double kFillInset = 2;
constexpr double kButtonShare = 0.1;
constexpr double kButtonBottom = 20;
const QString kLetters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
} // namespace

// Rounded-rectangle hit test: with the rectangle (0, 0, 50, 50) and radius 10, point (2, 2) clamps
// to (10, 10), 128 > 100, a miss; point (25, 2) clamps to (25, 10), 64 ≤ 100, a hit.
bool LetterButton::contains(const QPointF& point) const
{
    if (!rect.contains(point))
        return false;
    // Outside the corner squares the rectangle decides; inside one, the corner's circle.
    const double cx = std::clamp(point.x(), rect.left() + radius, rect.right() - radius);
    const double cy = std::clamp(point.y(), rect.top() + radius, rect.bottom() - radius);
    const double dx = point.x() - cx;
    const double dy = point.y() - cy;
    return dx * dx + dy * dy <= radius * radius;
}

SaveBeeGame::SaveBeeGame(ScreenServices services, SaveBeeCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

std::optional<QFuture<void>> SaveBeeGame::onLoad()
{
    // gameArea is set at load to the whole canvas; the bee's place and the spawn edges use it.
    gameArea = QRectF(0, 0, size().x(), size().y());
    placeBee();
    return std::nullopt;
}

void SaveBeeGame::onRemove()
{
    // A tick after the view has gone would add to a game nobody sees.
    timers_.cancelAll();
    PyrixGame::onRemove();
}

void SaveBeeGame::placeBee()
{
    bee = std::make_shared<Bee>(pyrix::Vec2::fromOffset(gameArea.center()), kBeeShare * gameArea.height(), isBeeRed);
    add(bee);
}

void SaveBeeGame::start()
{
    isPlaying = true;
    spiderTimer_.restart();
}

void SaveBeeGame::reset()
{
    isPlaying = false;
    spiderTimer_.stop();
    health = kFullHealth;
    // Each reset switches the bee between red and blue, and the buttons' colour with it.
    isBeeRed = !isBeeRed;
    removeAllSpiders();
    if (bee)
        bee->removeFromParent();
    placeBee();
}

void SaveBeeGame::removeAllSpiders()
{
    for (const auto& spider : spiders)
        spider->removeFromParent();
    spiders.clear();
}

void SaveBeeGame::spawnSpider()
{
    std::uniform_real_distribution<double> unit(0, 1);
    const QRectF& area = gameArea;
    // Edges 0 to 3 are top, right, bottom and left; u picks the point along that edge.
    const int edge = std::uniform_int_distribution<int>(0, 3)(random_);
    const double u = unit(random_);
    QPointF at;
    switch (edge) {
    case 0: at = {area.left() + u * area.width(), area.top()}; break;
    case 1: at = {area.right(), area.top() + u * area.height()}; break;
    case 2: at = {area.left() + u * area.width(), area.bottom()}; break;
    default: at = {area.left(), area.top() + u * area.height()}; break;
    }
    const double h = area.height();
    const QString& letter = kLetters[std::uniform_int_distribution<int>(0, 3)(random_)];
    // A spider is red or blue with equal chance, whatever the bee's colour.
    const bool red = std::bernoulli_distribution()(random_);
    auto spider = std::make_shared<Spider>(*this, pyrix::Vec2::fromOffset(at), kSpiderShare * h, letter, red,
                                           kSpeedShare * h);
    add(spider);
    spiders.push_back(spider);
}

void SaveBeeGame::takeDamage()
{
    // Health stops at 0. Only the bite that brings it to 0 during play ends the round, so later
    // bites report nothing.
    const int left = health - 1;
    health = std::max(left, 0);
    if (left > 0 || !isPlaying)
        return;
    isPlaying = false;
    spiderTimer_.stop();
    removeAllSpiders();
    if (callbacks_.onStateChanged)
        callbacks_.onStateChanged(simultaneously_view::states::kGameOver);
}

void SaveBeeGame::update(double dt)
{
    PyrixGame::update(dt);
    if (!isPlaying)
        return;
    buttonLock = std::max(0.0, buttonLock - dt);
    // A bite may end the game and empty the list: walk a copy, and stop once play has ended.
    const std::vector<std::shared_ptr<Spider>> crawling = spiders;
    for (const auto& spider : crawling) {
        spider->update(dt);
        if (!isPlaying)
            break;
        spider->creepToward(pyrix::Vec2(bee->position()), dt);
    }
}

bool SaveBeeGame::destroyFirst(const QString& letter)
{
    // The first match in spawn order, so the oldest spider with that letter goes.
    const auto found = std::find_if(spiders.begin(), spiders.end(),
                                    [&](const std::shared_ptr<Spider>& spider) { return spider->letter == letter; });
    if (found == spiders.end())
        return false;
    const std::shared_ptr<Spider> spider = *found;
    add(std::make_shared<FireworkEffect>(pyrix::Vec2(spider->position()), pyrix::Vec2(1, 1),
                                         FireworkOptions{.alpha = 0.7, .seed = quint32(random_())}));
    spider->removeFromParent();
    spiders.erase(found);
    services_.soundService().playSuccessSound();
    return true;
}

void SaveBeeGame::onTapDown(pyrix::TapDownInfo& info) { tapAt(info.eventPosition().widget().toOffset()); }

bool SaveBeeGame::tapAt(const QPointF& point)
{
    if (!isPlaying)
        return false;
    const auto button = std::find_if(letterButtons.begin(), letterButtons.end(),
                                     [&](const LetterButton& candidate) { return candidate.contains(point); });
    if (button == letterButtons.end())
        return false;
    if (buttonLock > 0) {
        services_.soundService().playFailedLowSound();
        return false;
    }
    // A press that destroys nothing locks the buttons for kLockSeconds, and a press that destroys
    // a spider leaves them unlocked. While locked, a press only plays the low failure sound.
    buttonLock = kLockSeconds;
    if (destroyFirst(button->letter))
        buttonLock = 0;
    return true;
}

bool SaveBeeGame::onKeyEvent(const QKeyEvent& event, const QSet<int>&)
{
    if (!isPlaying)
        return false;
    // During play, key releases and repeats are consumed without effect, so holding a key destroys
    // one spider.
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat())
        return true;
    // By the key, not its text: "b" and "B" are the same key.
    const int key = event.key();
    // Qt::Key_A to Qt::Key_D are consecutive, so the offset indexes kLetters; keys are not subject
    // to the button lock.
    if (key >= Qt::Key_A && key <= Qt::Key_D)
        destroyFirst(kLetters[key - Qt::Key_A]);
    return true;
}

QRectF SaveBeeGame::healthFill() const
{
    const double left = canvasSize().x() / 2 - kBarHalf + kFillInset;
    // At no health the bar is empty, not a rectangle of negative width.
    const double width = std::max(0.0, double(health) / kFullHealth * 2 * kBarHalf - 2 * kFillInset);
    return QRectF(left, kBarTop + kFillInset, width, kBarBottom - kBarTop - 2 * kFillInset);
}

void SaveBeeGame::render(QPainter& canvas)
{
    PyrixGame::render(canvas);
    drawHealthBar(canvas);
    drawBottomButtons(canvas);
}

void SaveBeeGame::drawHealthBar(QPainter& canvas) const
{
    const double w = canvasSize().x();
    canvas.fillRect(QRectF(w / 2 - kBarHalf, kBarTop, 2 * kBarHalf, kBarBottom - kBarTop), QColor(0, 0, 0, 26));
    const QRectF fill = healthFill();
    if (fill.width() > 0)
        canvas.fillRect(fill, Qt::black);
}

void SaveBeeGame::drawBottomButtons(QPainter& canvas)
{
    // The hit areas are rebuilt on every draw, so taps test the buttons as last drawn; before the
    // first draw there are none.
    letterButtons.clear();
    const double w = size().x();
    const double h = size().y();
    const double s = kButtonShare * w;
    const QColor color = QColor::fromRgba(isBeeRed ? 0xFFFF0000 : 0xFF0000FF);
    const int side = int(std::lround(s));
    // The label images are redrawn only when the colour or the button size changes.
    if (labels_.color != color.rgba() || labels_.side != side || labels_.pictures.empty()) {
        labels_ = {color.rgba(), side, {}};
        QFont font;
        font.setPixelSize(std::max(1, int(std::lround(0.6 * s))));
        font.setBold(true);
        const QFontMetricsF metrics(font);
        for (const QString& letter : kLetters) {
            QImage picture(QSize(std::max(1, int(std::ceil(metrics.horizontalAdvance(letter)))),
                                 std::max(1, int(std::ceil(metrics.height())))),
                           QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setFont(font);
            painter.setPen(color);
            painter.drawText(QPointF(0, metrics.ascent()), letter);
            labels_.pictures.push_back(std::move(picture));
        }
    }
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(QPen(color, 2));
    canvas.setBrush(Qt::NoBrush);
    // Four buttons of side s, 1.5 s apart, span 5.5 s and are centred: with width 800, s is 80 and
    // the buttons start at 180, 300, 420 and 540.
    const double left = (w - 5.5 * s) / 2;
    for (int i = 0; i < 4; ++i) {
        const QRectF rect(left + 1.5 * s * i, h - s - kButtonBottom, s, s);
        const double radius = 0.2 * s;
        canvas.drawRoundedRect(rect, radius, radius);
        const QImage& label = labels_.pictures[i];
        canvas.drawImage(rect.center() - QPointF(label.width() / 2.0, label.height() / 2.0), label);
        letterButtons.push_back({rect, radius, kLetters[i]});
    }
    canvas.restore();
}

} // namespace save_bee_sv
