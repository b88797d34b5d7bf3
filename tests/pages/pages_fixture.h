#pragma once

// Shared by the catalogue and game page tests: a real navigator with a stand-in
// home page and the real catalogue, the settings of a fresh day, and finders for
// cards, dialogs and texts.

#include "common/widget/navigator.h"
#include "game_audio/bgm_channel.h"
#include "kv/global_kv.h"
#include "pages/game_card.h"
#include "pages/game_list_page.h"
#include "pages/game_page.h"
#include "pages/game_time_widget.h"
#include "support/hang_guard.h"
#include "support/manual_animations.h"
#include "support/view_finder.h"
#include "utils/game_time_manager.h"

#include <QLabel>
#include <QPointer>
#include <functional>
#include <QScrollArea>
#include <QtTest>

namespace pagestest {

// A training clock tick interval no test outlasts: the tests drive the ticks themselves.
inline constexpr int kManualTicks = 24 * 3600 * 1000;

// Today's counters at the given values, both acuities 1.0, both sound switches on.
inline void freshDay()
{
    GlobalKV& kv = GlobalKV::instance();
    kv.lastTrainDay.setValue(GameTimeManager::dayString(QDate::currentDate()));
    for (KVInt* counter : {&kv.type1Time, &kv.type2Time, &kv.type3Time, &kv.type6Time, &kv.type7Time, &kv.type8Time})
        counter->setValue(0);
    kv.leftVision.setValue(10);
    kv.rightVision.setValue(10);
    kv.bgmOpen.setValue(true);
    kv.soundOpen.setValue(true);
    BgmChannel::instance().dispose(); // no track loaded, nothing playing
}

// Lets every queued settings load finish before the first test sets values.
inline void loadSettings()
{
    GlobalKV::instance();
    QTRY_VERIFY_WITH_TIMEOUT(GlobalKV::instance().type3Time.isLoaded() && GlobalKV::instance().rightVision.isLoaded(),
                             kittest::kHangGuardMs);
}

struct Catalogue {
    Navigator navigator;
    QWidget* home = new QWidget;
    GameListPage* page = nullptr;

    explicit Catalogue(QSize size = {1280, 720})
    {
        navigator.resize(size);
        navigator.push(home);
        page = new GameListPage;
        // Pushed before the window shows, so it does not slide in.
        navigator.push(page);
        navigator.show();
        if (!QTest::qWaitForWindowExposed(&navigator))
            qWarning("navigator not exposed");
        settleEvents();
    }

    GameCard* card(const QString& name, GameType type) const
    {
        for (GameCard* card : navigator.findChildren<GameCard*>()) {
            if (card->info().name == name && card->info().type == type)
                return card;
        }
        return nullptr;
    }

    void tap(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

    void tapCard(const QString& name, GameType type)
    {
        GameCard* target = card(name, type);
        QVERIFY2(target, qPrintable(name));
        // A person scrolls the card into view before tapping it.
        page->findChild<QScrollArea*>()->ensureWidgetVisible(target, 0, 0);
        settleEvents();
        tap(target);
    }

    // A button of the route on top: what a person sees and can reach.
    void tapButton(const QString& text)
    {
        BLTextView* button = findButton(navigator.top(), text);
        QVERIFY2(button, qPrintable(text));
        tap(button);
    }

    bool dialogOnTop() const { return navigator.topKind() == Navigator::RouteKind::dialog; }

    // The texts of the dialog on top (title first), empty when no dialog is on top.
    QStringList dialogTexts() const
    {
        QStringList texts;
        if (!dialogOnTop())
            return texts;
        for (QLabel* label : navigator.top()->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }

    // The game page on top, once its slide has ended.
    GamePage* gamePage() const { return qobject_cast<GamePage*>(navigator.topPage()); }

    GamePage* waitForGamePage()
    {
        GamePage* game = nullptr;
        // The slide has ended once the catalogue underneath is hidden.
        if (!QTest::qWaitFor([&] { return (game = gamePage()) && game->pos() == QPoint(0, 0) && !page->isVisible(); },
                             kittest::kHangGuardMs))
            return nullptr;
        return game;
    }

    QString header(const QString& title) const
    {
        for (StrokeText* text : navigator.findChildren<StrokeText*>()) {
            if (text->text().startsWith(title + QStringLiteral("（")))
                return text->text();
        }
        return {};
    }
};

// A point of the game page's close button, on its white disc clear of the
// cross: white while the page shows bare, grey under a dialog's barrier.
inline QPoint closeButtonDisc(GamePage* page)
{
    QWidget* close = page->findChild<QWidget*>(QStringLiteral("closeButton"));
    return close->mapTo(page, QPoint(5, close->height() / 2));
}

// The frames of a game page's way out, as the window shows them: the
// animations are stepped by hand a frame at a time and the navigator is
// grabbed at each: a few frames before `leave` runs, while a dialog lies over
// the page, and then until nothing of the page is left on screen (the page
// itself, or the picture of it that slides out). `disc` is closeButtonDisc(page).
struct LeavingFrames {
    int shown = 0;     // frames in which the page or its picture lay under the disc
    QStringList bare;  // those in which it showed undimmed
};

inline LeavingFrames recordLeaving(Navigator& navigator, const QPointer<GamePage>& page, QPoint disc,
                                   const std::function<void()>& leave)
{
    constexpr int kFrameMs = 16;
    kittest::ManualAnimationDriver animations;
    LeavingFrames frames;
    const auto slidingPicture = [&navigator]() -> QWidget* {
        for (QWidget* child : navigator.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && child->testAttribute(Qt::WA_TransparentForMouseEvents))
                return child;
        return nullptr;
    };
    const auto frame = [&](const QString& when) {
        // What the event loop runs between two frames: an animation starts there.
        QCoreApplication::processEvents();
        QPoint at;
        if (page && navigator.holds(page) && page->isVisible())
            at = page->mapTo(&navigator, disc);
        else if (QWidget* slide = slidingPicture())
            at = slide->pos() + disc;
        else
            return false;
        if (!navigator.rect().contains(at))
            return false;
        ++frames.shown;
        if (qGray(navigator.grab().toImage().pixel(at)) >= 160)
            frames.bare << when;
        return true;
    };
    for (int n = 0; n < 3 && navigator.topKind() == Navigator::RouteKind::dialog; ++n, animations.step(kFrameMs))
        frame(QStringLiteral("%1 frames before").arg(3 - n));
    leave();
    for (int n = 0; n < 60 && frame(QStringLiteral("frame %1 after").arg(n)); ++n)
        animations.step(kFrameMs);
    return frames;
}

inline bool musicPlaying() { return BgmChannel::instance().markedPlaying(); }
inline QString musicTrack() { return BgmChannel::instance().track(); }

} // namespace pagestest
