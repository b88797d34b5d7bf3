#pragma once

#include "common/widget/navigator.h"

#include <QWidget>
#include <functional>

// Extensions on views. Each takes ownership of `view` and returns the view
// that now holds it (or `view` itself when nothing changes).
namespace WidgetOnTapExtensions {

// Tappable over its whole box (transparent parts too); with `anim`, inside a ClickView.
QWidget* click(QWidget* view, std::function<void()> onTap, bool anim = true);

// Opens `view` as a modal dialog of the navigator that holds `context`, which
// neither a barrier tap nor the back action closes: only its own buttons.
RouteCompletion show(QWidget* view, QWidget* context);

QWidget* clipRRectAll(QWidget* view);
QWidget* size(QWidget* view, double width);
// A round icon button on a white disc, or on a translucent black one.
QWidget* circleBackground(QWidget* view);
QWidget* darkCircleBackground(QWidget* view);
QWidget* blurBackground(QWidget* view, double sigma);

} // namespace WidgetOnTapExtensions
