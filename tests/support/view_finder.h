/*
 * Looks up shown text widgets under a root widget by their exact text, returning the first match
 * or null, and drains pending events so checks see settled widgets.
 */
#pragma once

#include "common/widget/bl_view.h"
#include "common/widget/common_widget.h"

#include <QCoreApplication>
#include <QWidget>

// Finds the shown BLTextView or outlined text with this text under `root`.
inline BLTextView* findButton(const QWidget* root, const QString& text)
{
    for (BLTextView* view : root->findChildren<BLTextView*>()) {
        if (view->text() == text && view->isVisible())
            return view;
    }
    return nullptr;
}

inline StrokeText* findStrokeText(const QWidget* root, const QString& text)
{
    for (StrokeText* view : root->findChildren<StrokeText*>()) {
        if (view->text() == text && view->isVisible())
            return view;
    }
    return nullptr;
}

inline void settleEvents()
{
    // A fixed three passes, so events posted during the last pass can still be waiting.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
