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
#include "support/view_finder.h"
#include "utils/game_time_manager.h"

#include <QLabel>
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

inline bool musicPlaying() { return BgmChannel::instance().markedPlaying(); }
inline QString musicTrack() { return BgmChannel::instance().track(); }

} // namespace pagestest
