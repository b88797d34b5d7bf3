#pragma once

// A window that holds the navigator and the loading layer the way the program's
// root view does, for screens opened as pages, and helpers to find and answer
// their dialogs with real clicks and keys.

#include "common/widget/loading_overlay.h"
#include "common/widget/navigator.h"
#include "games/binocular_vision/setting_dialog/sv_setting_view.h"
#include "kit/window_click.h"
#include "widgets/alert_card.h"

#include <QLabel>
#include <QTest>

namespace fusiontest {

inline bool hasLabel(const QWidget* root, const QString& text)
{
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

struct Root {
    Root()
    {
        window.resize(900, 600);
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
    void answerSettings()
    {
        AlertCard* dialog = settings();
        kittest::clickCentreOf(dialog->findChild<RadioRow*>(QStringLiteral("GlassesType.redBlue")));
        kittest::clickCentreOf(dialog->findChild<RadioRow*>(QStringLiteral("Mode.close")));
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

} // namespace fusiontest
