/*
 * Runs the frame-the-animal game. onLoad places the frame and a first animal, drags move the frame
 * while playing, and the end of a drag scores, scares or ignores according to the frame's distance
 * from the animal's centre. An escaping animal calls spawnNewAnimal back itself, while a framed
 * one gets its score and successor from a delayed timer. start and reset open a new timer round
 * before anything else, and onRemove cancels every timer.
 */
#include "games/binocular_vision/simultaneously_view/animal_frame/animal_frame_game.h"

#include "engine/events/drag_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/binocular_vision/simultaneously_view/animal_frame/components/escape_text_effect.h"
#include "games/kit/firework_component.h"

namespace animal_frame {

const QStringList AnimalFrameGame::animalImages = {
    QStringLiteral("assets/res/img_cat.png"),   QStringLiteral("assets/res/img_dog.png"),
    QStringLiteral("assets/res/img_rabbit.png"), QStringLiteral("assets/res/img_mouse.png"),
    QStringLiteral("assets/res/img_monkey.png"), QStringLiteral("assets/res/img_sheep.png"),
    QStringLiteral("assets/res/img_deer.png"),
};

AnimalFrameGame::AnimalFrameGame(ScreenServices services, AnimalFrameCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

double AnimalFrameGame::unitRandom() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

void AnimalFrameGame::reportScore()
{
    // Both callbacks are optional, and an empty one is skipped.
    if (callbacks_.onScoreChanged)
        callbacks_.onScoreChanged(score);
}

void AnimalFrameGame::reportStatus(const QString& status)
{
    if (callbacks_.onStateChanged)
        callbacks_.onStateChanged(status);
}

std::optional<QFuture<void>> AnimalFrameGame::onLoad()
{
    const pyrix::Vec2 canvas = size();
    frame = std::make_shared<FrameComponent>(canvas / 2);
    add(frame);
    // Shown behind the instructions; it waits for play and start replaces it.
    spawnNewAnimal();
    return std::nullopt;
}

void AnimalFrameGame::onRemove()
{
    // Nothing of the game may fire once it has left its view.
    timers_.cancelAll();
}

void AnimalFrameGame::update(double dt)
{
    // The base update runs first; the red-blue flash phase advances only while playing.
    PyrixGame::update(dt);
    if (isPlaying)
        flash(dt);
}

void AnimalFrameGame::start()
{
    // A replacement still due belongs to the game that was restarted.
    timers_.newRound();
    isPlaying = true;
    score = 0;
    reportStatus(QStringLiteral("训练开始"));
    reportScore();
    spawnNewAnimal();
}

void AnimalFrameGame::reset()
{
    timers_.newRound();
    isPlaying = false;
    score = 0;
    // The animal is taken off the canvas and forgotten, so drags end without a target until start
    // spawns one.
    if (currentAnimal)
        currentAnimal->removeFromParent();
    currentAnimal.reset();
    reportStatus(QStringLiteral("准备开始"));
    reportScore();
}

void AnimalFrameGame::spawnNewAnimal()
{
    // The animal may have removed itself already; removing it again is harmless.
    if (currentAnimal)
        currentAnimal->removeFromParent();
    const pyrix::Vec2 canvas = size();
    // Picks one of the seven pictures uniformly.
    const QString path = animalImages[std::uniform_int_distribution<int>(0, int(animalImages.size()) - 1)(random_)];
    const double u = unitRandom();
    const double v = unitRandom();
    // The centre lands in the middle 70% of the width and 80% of the height; for example, on 1000
    // x 800 with u = v = 0.5 the centre is (500, 400) and the top-left is (460, 360).
    const pyrix::Vec2 topLeft(0.15 * canvas.x() + u * 0.7 * canvas.x() - AnimalComponent::kSide / 2,
                              0.1 * canvas.y() + v * 0.8 * canvas.y() - AnimalComponent::kSide / 2);
    // The animal keeps the current settings record and calls back here when its escape ends; that
    // call removes it a second time, which does no harm.
    currentAnimal = std::make_shared<AnimalComponent>(path, bean, [this] { spawnNewAnimal(); }, topLeft,
                                                      pyrix::Vec2(AnimalComponent::kSide, AnimalComponent::kSide));
    add(currentAnimal);
}

bool AnimalFrameGame::onDragUpdate(pyrix::DragUpdateEvent& event)
{
    // The frame follows the drag only while playing, and the event counts as handled either way.
    if (isPlaying && frame)
        frame->position() += event.localDelta();
    return true;
}

bool AnimalFrameGame::onDragEnd(pyrix::DragEndEvent&)
{
    if (!isPlaying || !currentAnimal || !frame)
        return true;
    const pyrix::Vec2 centre = currentAnimal->centre();
    const double distance = (pyrix::Vec2(frame->position()) - centre).length();
    // For example, 15 px away frames the animal, 60 px scares it, and 150 px does nothing.
    if (distance <= kFramedDistance) {
        services_.soundService().playSuccessSound();
        add(std::make_shared<FireworkEffect>(centre - pyrix::Vec2(50, 50), pyrix::Vec2(100, 100),
                                             FireworkOptions{.seed = quint32(random_()), .style = kBurst}));
        currentAnimal->startVanishAnimation();
        // The score and the next animal wait 300 ms, as long as the 0.3 s vanish animation.
        timers_.after(kSpawnDelayMs, [this] {
            score += kPoints;
            reportScore();
            spawnNewAnimal();
        });
    } else if (distance <= kNearMissDistance) {
        add(std::make_shared<EscapeTextEffect>(centre - pyrix::Vec2(0, 30)));
        // This gives no points and no new animal; the animal brings the next one itself once its
        // escape ends.
        currentAnimal->startEscape();
        services_.soundService().playFailedSound();
    }
    return true;
}

} // namespace animal_frame
