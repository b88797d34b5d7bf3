#pragma once

#include "common/widget/navigator.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class BLTextView;
class QLabel;
class QWidget;

// The pieces the shell's, the catalogue's and the game page's dialogs are made of.
namespace dialog_parts {

// A dialog button: pale orange, rounded, 32 high, dark text of 14, a thin transparent border.
// Without a width it takes the width it is given.
BLTextView* button(const QString& text, std::function<void()> onTap, std::optional<double> width = {});

// A dialog text that wraps within `width`, with `above` and `below` pixels around it.
QLabel* text(const QString& text, int width, int above, int below, Qt::Alignment alignment = Qt::AlignLeft);

// A row of two equal buttons 12 apart across `width`.
QWidget* buttonRow(BLTextView* first, BLTextView* second, int width);

// A titled card with `message` and the full-width button "好的", which closes the
// dialog, or runs `onOk` instead when one is given.
QWidget* alertCard(const QString& title, const QString& message, std::function<void()> onOk = {});

// The action of a card's own button: closes whatever route holds `card` with `result`.
// The buttons exist before their card does, so the card is filled in afterwards.
std::function<void()> closer(std::shared_ptr<QPointer<QWidget>> card, RouteResult result = std::nullopt);

} // namespace dialog_parts
