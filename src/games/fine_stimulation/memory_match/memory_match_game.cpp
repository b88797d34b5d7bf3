/*
 * Runs a memory card game on a 4×4 grid. onLoad sizes the grid and lays out sixteen blank cards.
 * startNewGame cancels pending steps, deals a shuffled deck holding each picture twice, shows
 * every card face up and starts a one-second preview countdown. When the countdown drops below 1,
 * startGameAfterPreview turns the cards down, records the start time and starts the one-second
 * game tick. Taps turn cards, and the second card of a pair locks input while judgePair schedules,
 * through timers_, either turning both back or marking them matched. Progress is reported through
 * the callbacks after each of these steps.
 */
#include "games/fine_stimulation/memory_match/memory_match_game.h"

#include "engine/events/tap_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/firework_component.h"
#include "games/raster/raster_component.h"

#include <algorithm>

namespace memory_match {

double MemoryMatchGame::cardSize = 0;
double MemoryMatchGame::spacing = 20.0;

const QStringList MemoryMatchGame::kPictures{
    QStringLiteral("assets/fruit/fruit1.png"), QStringLiteral("assets/fruit/fruit3.png"),
    QStringLiteral("assets/fruit/fruit4.png"), QStringLiteral("assets/fruit/fruit5.png"),
    QStringLiteral("assets/fruit/fruit6.png"), QStringLiteral("assets/fruit/fruit7.png"),
    QStringLiteral("assets/fruit/fruit8.png"), QStringLiteral("assets/fruit/fruit9.png"),
};

MemoryMatchGame::MemoryMatchGame(ScreenServices services, MemoryMatchCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

MemoryMatchGame::~MemoryMatchGame() { dispose(); }

std::optional<QFuture<void>> MemoryMatchGame::onLoad()
{
    const double m = std::min(size().x(), size().y());
    // Worked: a canvas of 800×600 with spacing 20 gives m=600 and cardSize=(420−60)/4=90, after
    // which spacing becomes 30. Because spacing is static, the next onLoad starts from 30.
    cardSize = (0.7 * m - 3 * spacing) / 4;
    spacing = cardSize / 3;
    add(std::make_shared<raster::RasterComponent>(*this));
    showEmptyBoard();
    return std::nullopt;
}

pyrix::Vec2 MemoryMatchGame::gridOrigin() const
{
    // Four cards and three gaps. The grid is square, so the same extent centres it vertically.
    // With cardSize 90 and spacing 30 the extent is 4×120−30=450.
    const double extent = kColumns * (cardSize + spacing) - spacing;
    // size() is reached through a const_cast because this method is const.
    const pyrix::Vec2& canvas = const_cast<MemoryMatchGame*>(this)->size();
    return pyrix::Vec2((canvas.x() - extent) / 2, (canvas.y() - extent) / 2);
}

void MemoryMatchGame::layOutCards(const std::vector<QString>& deck)
{
    const pyrix::Vec2 origin = gridOrigin();
    for (int i = 0; i < int(deck.size()); ++i) {
        // Cards are placed row-major, so index 5 sits in row 1, column 1.
        const int row = i / kColumns;
        const int column = i % kColumns;
        const pyrix::Vec2 at(origin.x() + column * (cardSize + spacing), origin.y() + row * (cardSize + spacing));
        auto card = std::make_shared<MemoryCard>(deck[i], at, pyrix::Vec2(cardSize, cardSize));
        cards.push_back(card);
        add(card);
    }
}

void MemoryMatchGame::placeCards()
{
    const pyrix::Vec2 origin = gridOrigin();
    // Uses the same row-major positions as layOutCards, recomputed from the current origin; card
    // sizes are left unchanged.
    for (int i = 0; i < int(cards.size()); ++i)
        cards[i]->setPosition(pyrix::Vec2(origin.x() + (i % kColumns) * (cardSize + spacing),
                                          origin.y() + (i / kColumns) * (cardSize + spacing)));
}

void MemoryMatchGame::onGameResize(const pyrix::Vec2& canvas)
{
    PyrixGame::onGameResize(canvas);
    // The grid keeps its size and stays centred on whatever the window becomes.
    placeCards();
}

// Sixteen default-constructed paths fill the grid before any game is dealt.
void MemoryMatchGame::showEmptyBoard() { layOutCards(std::vector<QString>(kColumns * kColumns)); }

void MemoryMatchGame::startNewGame()
{
    // Cancels judgements and tints left from the previous round before its cards are removed, so
    // none of them fires on the new board.
    dispose();
    for (const CardPtr& card : cards)
        card->removeFromParent();
    cards.clear();
    score = 0;
    moves = 0;
    firstCard.reset();
    // Input stays locked through the preview until startGameAfterPreview unlocks it.
    canFlip = false;
    isPreview = true;
    isPaused = false;
    countdown = kPreviewSeconds;
    startTimeMs.reset();
    elapsedMs = 0;

    // Two copies of each of the eight pictures make sixteen cards, exactly one grid.
    std::vector<QString> deck(kPictures.begin(), kPictures.end());
    deck.insert(deck.end(), kPictures.begin(), kPictures.end());
    std::shuffle(deck.begin(), deck.end(), random_);
    layOutCards(deck);

    // The first report carries the full countdown, so the countdown text appears before the first
    // tick.
    reportScore(countdown);
    previewTimer_.restart();
    // The cards are set face up directly for the preview; startGameAfterPreview turns them all
    // with flip().
    for (const CardPtr& card : cards)
        card->isFlipped = true;
}

void MemoryMatchGame::previewTick()
{
    // A tick that arrives after the preview has ended, or during a pause, stops the tick instead
    // of counting.
    if (!isPreview || isPaused) {
        previewTimer_.stop();
        return;
    }
    countdown -= 1;
    reportScore(countdown);
    // With kPreviewSeconds at 10, the tenth tick brings countdown to 0 and ends the preview.
    if (countdown < 1)
        startGameAfterPreview();
}

void MemoryMatchGame::startGameAfterPreview()
{
    previewTimer_.stop();
    isPreview = false;
    canFlip = true;
    // Elapsed time counts from this point, so the preview is not part of the time played.
    startTimeMs = services_.nowMs();
    for (const CardPtr& card : cards)
        card->flip();
    gameTimer_.restart();
}

void MemoryMatchGame::gameTick()
{
    if (isPaused)
        return;
    // startTimeMs is set in startGameAfterPreview before gameTimer_ restarts, and resumeGame
    // restarts this tick only when startTimeMs holds a value.
    elapsedMs = services_.nowMs() - *startTimeMs;
    reportScore();
}

bool MemoryMatchGame::onTapDown(pyrix::TapDownEvent& event)
{
    // Returns false so the tap is reported as not handled while input is locked.
    if (!canFlip || isPreview || isPaused)
        return false;
    const pyrix::Vec2 point = event.canvasPosition();
    CardPtr tapped;
    // Matched cards are skipped, so their area no longer takes taps; the first card containing the
    // point wins.
    for (const CardPtr& card : cards) {
        if (card->isMatched)
            continue;
        if (card->containsPoint(point)) {
            tapped = card;
            break;
        }
    }
    // Taps on empty space, on the first card again or on a card already face up are consumed
    // without counting a move.
    if (!tapped || tapped == firstCard || tapped->isFlipped)
        return true;
    tapped->flip();
    if (!firstCard) {
        firstCard = tapped;
        return true;
    }
    // Input stays locked until the step scheduled by judgePair unlocks it, so a third card cannot
    // be turned while a pair is showing.
    canFlip = false;
    moves += 1;
    judgePair(firstCard, tapped);
    return true;
}

void MemoryMatchGame::judgePair(const CardPtr& first, const CardPtr& second)
{
    // Pictures are compared by their paths.
    if (first->imagePath != second->imagePath) {
        showTint(first, false);
        showTint(second, false);
        services_.soundService().playFailedSound();
        // The lambda holds shared_ptr copies, which keep both cards alive until the step runs. The
        // step itself lives in timers_, and dispose cancels it.
        timers_.after(kMismatchMs, [this, first, second] {
            first->flip();
            second->flip();
            firstCard.reset();
            canFlip = true;
            reportScore();
        });
        return;
    }
    showTint(first, true);
    showTint(second, true);
    // Each firework is centred on its card.
    showFirework(first->position() + first->size() / 2);
    showFirework(second->position() + second->size() / 2);
    services_.soundService().playSuccessSound();
    timers_.after(kMatchMs, [this, first, second] {
        first->markAsMatched();
        second->markAsMatched();
        firstCard.reset();
        canFlip = true;
        score += 1;
        reportScore();
        // The game ends when every pair is found, eight for the full deck.
        if (score >= totalPairs())
            handleGameOver();
    });
}

void MemoryMatchGame::showTint(const CardPtr& card, bool match)
{
    if (match)
        card->showMatchAnimation();
    else
        card->showMismatchAnimation();
    // Each tint clears after its own delay, separately from the pair's judgement step.
    timers_.after(match ? MemoryCard::kMatchTintMs : MemoryCard::kMismatchTintMs, [card] { card->clearHighlight(); });
}

void MemoryMatchGame::showFirework(const pyrix::Vec2& at)
{
    add(std::make_shared<FireworkEffect>(at, pyrix::Vec2(kFireworkSize, kFireworkSize)));
}

void MemoryMatchGame::handleGameOver()
{
    // The final time is read from the clock rather than from the last tick, so it is not rounded
    // down to a whole tick.
    if (startTimeMs)
        elapsedMs = services_.nowMs() - *startTimeMs;
    gameTimer_.stop();
    canFlip = false;
    if (callbacks_.onGameOver)
        callbacks_.onGameOver(score, moves, elapsedMs);
}

void MemoryMatchGame::pauseGame()
{
    isPaused = true;
    // Only the two ticks stop; steps already scheduled with timers_.after are left alone.
    previewTimer_.stop();
    gameTimer_.stop();
}

void MemoryMatchGame::resumeGame()
{
    if (!isPaused)
        return;
    isPaused = false;
    // Resumes whichever phase was running. A game that is neither in preview nor has a start time,
    // such as the blank board, restarts no tick.
    if (isPreview)
        previewTimer_.restart();
    else if (startTimeMs)
        gameTimer_.restart();
}

// Also called from the destructor and from onRemove.
void MemoryMatchGame::dispose() { timers_.cancelAll(); }

void MemoryMatchGame::onRemove()
{
    dispose();
    PyrixGame::onRemove();
}

// The countdown is passed only during the preview. Every other report gives nullopt, which the
// widget uses to hide the countdown text.
void MemoryMatchGame::reportScore(std::optional<int> withCountdown)
{
    if (callbacks_.onScoreUpdate)
        callbacks_.onScoreUpdate(score, totalPairs(), moves, withCountdown);
}

} // namespace memory_match
