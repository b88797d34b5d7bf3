/*
 * Runs the letter-search game: each block hides a target capital among distinct letters meant to
 * resemble it. deal draws the target, adds look-alikes through generateSimilarLetters, fills up
 * with random distinct capitals and shuffles; initializeLetters lays them out in a centred square
 * grid. A right tap raises the level and brings the next block after kNextBlockMs. A wrong tap
 * costs kWrongTapCost of timeLeft, and gameOver keeps a handle to its delayed clearing for start
 * to cancel.
 */
#include "games/visual_skills/letter_search/letter_search_game.h"

#include "engine/events/position_info.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/firework_component.h"
#include "games/raster/raster_component.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace letter_search {
namespace {

constexpr int kNextBlockMs = 1000;
constexpr int kClearMs = 500;

QString capital(int index) { return QString(QChar(u'A' + index)); }

QString randomCapital(std::mt19937& random) { return capital(std::uniform_int_distribution<int>(0, 25)(random)); }

const QHash<QString, QStringList>& lookAlikes()
{
    // Only these ten letters have a row, so for any other target value() gives an empty list. Rows
    // may hold digits, which the random pool never adds.
    static const QHash<QString, QStringList> table{
        {"O", {"Q", "D", "C", "G"}}, {"I", {"L", "T", "J", "F"}}, {"S", {"5", "Z", "2", "3"}},
        {"B", {"8", "R", "P", "3"}}, {"Z", {"2", "7", "N", "S"}}, {"A", {"4", "V", "H", "R"}},
        {"E", {"F", "3", "B", "M"}}, {"H", {"N", "M", "K", "A"}}, {"M", {"N", "H", "W", "E"}},
        {"N", {"M", "H", "Z", "V"}},
    };
    return table;
}

} // namespace

const std::array<LetterSearchGame::LevelConfig, 5> LetterSearchGame::levelConfigs = {{
    {9, 2}, {16, 3}, {25, 4}, {25, 5}, {25, 6},
}};

LetterSearchGame::LevelConfig LetterSearchGame::getLevelConfig(int level)
{
    // Levels 1 to 5 come from the table, with levels below 1 clamped to the first entry; level 6
    // gives 25 and 7, and from level 7 on 25 and 8.
    if (level <= int(levelConfigs.size()))
        return levelConfigs[size_t(std::max(level, 1) - 1)];
    return {25, std::min(level + 1, 8)};
}

QStringList LetterSearchGame::lookAlikeRow(const QString& target) { return lookAlikes().value(target); }

QStringList LetterSearchGame::generateSimilarLetters(const QString& target, int count, std::mt19937& random)
{
    // The table row comes first, cut to count, and a negative count gives an empty list. Example:
    // target O with count 2 gives Q and D.
    QStringList collected = lookAlikeRow(target).mid(0, std::max(count, 0));
    QStringList pool;
    bool poolBuilt = false;
    while (collected.size() < count) {
        // Built once, only if the row fell short; each pick is taken out so none repeats, and an
        // empty pool ends the loop. Example: K has no row, so count 3 gives three random capitals
        // other than K.
        if (!poolBuilt) {
            for (int i = 0; i < 26; ++i)
                if (capital(i) != target && !collected.contains(capital(i)))
                    pool << capital(i);
            poolBuilt = true;
        }
        if (pool.isEmpty())
            break;
        const int pick = std::uniform_int_distribution<int>(0, int(pool.size()) - 1)(random);
        collected << pool.takeAt(pick);
    }
    return collected;
}

LetterSearchGame::Deal LetterSearchGame::deal(int level, std::mt19937& random)
{
    const LevelConfig config = getLevelConfig(level);
    Deal block;
    block.target = randomCapital(random);
    // Look-alikes are capped at (letterCount - 1) / 2: with 9 letters at most 4.
    block.letters << block.target
                  << generateSimilarLetters(block.target, std::min(config.similarCount, (config.letterCount - 1) / 2),
                                            random);
    // Capitals already present are skipped, so every letter of the block is distinct; at most 25
    // are needed out of 26 capitals.
    while (block.letters.size() < config.letterCount) {
        const QString letter = randomCapital(random);
        if (!block.letters.contains(letter))
            block.letters << letter;
    }
    std::shuffle(block.letters.begin(), block.letters.end(), random);
    return block;
}

LetterSearchGame::LetterSearchGame(ScreenServices services, LetterSearchCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

std::optional<QFuture<void>> LetterSearchGame::onLoad()
{
    add(std::make_shared<raster::RasterComponent>(*this));
    initializeLetters();
    return std::nullopt;
}

void LetterSearchGame::onRemove()
{
    // Nothing of the game may fire once it has left its view.
    timers_.cancelAll();
}

void LetterSearchGame::removeLetters()
{
    for (const auto& letter : letters)
        remove(letter);
    letters.clear();
}

void LetterSearchGame::initializeLetters()
{
    removeLetters();
    const Deal block = deal(level, random_);
    targetLetter = block.target;
    if (callbacks_.onTargetChanged)
        callbacks_.onTargetChanged(targetLetter);

    const double width = size().x();
    const double height = size().y();
    // k is the rounded-up square root, so 9, 16 and 25 letters give 3, 4 and 5. The grid spans 60%
    // of the shorter side, centred: on 800 by 600 with k = 3 the pitch is 120, left 220 and top
    // 120, and each 108-pixel box leaves a 12-pixel gap.
    const int k = int(std::ceil(std::sqrt(double(block.letters.size()))));
    const double pitch = 0.6 * std::min(width, height) / k;
    const double left = (width - k * pitch) / 2;
    const double top = (height - k * pitch) / 2;
    for (int index = 0; index < int(block.letters.size()); ++index) {
        const int i = index / k;
        const int j = index % k;
        auto letter = std::make_shared<LetterComponent>(block.letters[index],
                                                        pyrix::Vec2(left + j * pitch, top + i * pitch),
                                                        pyrix::Vec2(0.9 * pitch, 0.9 * pitch));
        letters.push_back(letter);
        add(letter);
    }
}

void LetterSearchGame::start()
{
    // The removal after an ended game would take the new game's first block.
    timers_.cancel(removal_);
    isPlaying = true;
    level = 1;
    timeLeft = kBudget;
    // The old block goes at once rather than after the cancelled removal.
    removeLetters();
    if (callbacks_.onPlayingChanged)
        callbacks_.onPlayingChanged(true);
    startNewRound();
}

void LetterSearchGame::onTapDown(pyrix::TapDownInfo& info)
{
    if (!isPlaying || timeLeft <= 0)
        return;
    const pyrix::Vec2 point = info.eventPosition().widget();
    const auto hit = std::find_if(letters.begin(), letters.end(),
                                  [&](const auto& letter) { return letter->containsPoint(point); });
    if (hit == letters.end())
        return;
    LetterComponent& tapped = **hit;
    if (tapped.letter == targetLetter) {
        // The level rises at once, but the next block waits kNextBlockMs and is skipped if the
        // game ended meanwhile.
        level += 1;
        services_.soundService().playSuccessSound();
        const pyrix::Vec2 box(tapped.size().x(), tapped.size().y());
        add(std::make_shared<FireworkEffect>(pyrix::Vec2(tapped.position().x(), tapped.position().y()) + box * 0.5, box));
        timers_.after(kNextBlockMs, [this] {
            if (isPlaying)
                startNewRound();
        });
        return;
    }
    services_.soundService().playFailedSound();
    // Clamped at 0; the game ends once timeLeft drops below 1.
    timeLeft = std::max(0, timeLeft - kWrongTapCost);
    if (timeLeft < 1)
        gameOver();
}

void LetterSearchGame::gameOver()
{
    isPlaying = false;
    if (callbacks_.onPlayingChanged)
        callbacks_.onPlayingChanged(false);
    // Zeroing timeLeft makes onTapDown ignore further taps; the letters stay visible for kClearMs
    // before removal.
    timeLeft = 0;
    removal_ = timers_.after(kClearMs, [this] { removeLetters(); });
}

} // namespace letter_search
