#pragma once

// A window holding the navigator and the loading layer the way the game page
// hosts a game screen, with the dialogs it opens found as a person sees them.

#include "common/widget/loading_overlay.h"
#include "common/widget/navigator.h"
#include "games/binocular_vision/setting_dialog/sv_setting_view.h"
#include "kit/window_click.h"
#include "widgets/alert_card.h"

#include <QLabel>
#include <QTest>

namespace screentest {

inline bool hasLabel(const QWidget* root, const QString& text)
{
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

struct Root {
    explicit Root(QSize size = {900, 600})
    {
        window.resize(size);
        navigator = new Navigator(&window);
        navigator->setGeometry(window.rect());
        overlay = new LoadingOverlay(&window);
        overlay->setGeometry(window.rect());
        overlay->raise();
        LoadingOverlay::setRoot(overlay);
        navigator->push(new QWidget);
    }
    ~Root() { LoadingOverlay::setRoot(nullptr); }

    bool show(QWidget* screen)
    {
        navigator->push(screen);
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    // The open alert card holding `text`, or null.
    AlertCard* card(const QString& text) const
    {
        for (AlertCard* card : window.findChildren<AlertCard*>())
            if (card->isVisible() && navigator->holds(card) && hasLabel(card, text))
                return card;
        return nullptr;
    }
    AlertCard* settings() const
    {
        AlertCard* card = window.findChild<AlertCard*>(QStringLiteral("SVSettingDialog"));
        return card && card->isVisible() && navigator->holds(card) ? card : nullptr;
    }
    // Picks the glasses (by their enum name, "redBlue" or "blueRed") and confirms.
    void answerGlasses(const char* glasses)
    {
        AlertCard* dialog = settings();
        kittest::clickCentreOf(dialog->findChild<RadioRow*>(QStringLiteral("GlassesType.") + glasses));
        kittest::clickCentreOf(dialog->actionButtons().at(0));
    }
    void key(int key)
    {
        // Through the window, to whatever has the focus.
        QTest::keyPress(window.windowHandle(), Qt::Key(key));
        QTest::keyRelease(window.windowHandle(), Qt::Key(key));
    }

    QWidget window;
    Navigator* navigator;
    LoadingOverlay* overlay;
};

} // namespace screentest
