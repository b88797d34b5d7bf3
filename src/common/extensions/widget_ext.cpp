/*
 * Wraps views in tap detectors and in clip, width, background and blur containers, and opens views
 * as dialogs through the nearest navigator. Each wrapper builds a new widget, hands `view` to it
 * through wrapChild or a constructor option, and returns the outer widget, so calls nest into a
 * chain of owners.
 */
#include "common/extensions/widget_ext.h"

#include "common/log.h"
#include "common/widget/backdrop_blur.h"
#include "common/widget/bl_view.h"
#include "common/widget/click_view.h"
#include "common/widget/paint_effects.h"
#include "common/widget/tap_detector.h"
#include "common/widget/wrapping.h"

#include <cmath>

namespace WidgetOnTapExtensions {

QWidget* click(QWidget* view, std::function<void()> onTap, bool anim)
{
    // With no callback no detector is added and the view comes back unchanged.
    if (!onTap)
        return view;
    QWidget* detector = new TapDetector(view, std::move(onTap));
    return anim ? new ClickView(detector) : detector;
}

RouteCompletion show(QWidget* view, QWidget* context)
{
    Navigator* navigator = Navigator::ofOrRoot(context);
    if (!navigator) {
        printWarning(QStringLiteral("A dialog was shown without a navigator"));
        // Nothing has taken ownership of the view, so it is deleted here.
        delete view;
        // Closed at once with no result, so the caller's continuation still runs.
        return RouteCompletion::alreadyClosed();
    }
    return navigator->showDialog(view, DialogOptions{.barrierDismissible = false, .backDismissible = false});
}

QWidget* clipRRectAll(QWidget* view)
{
    auto* clip = new QWidget;
    wrapChild(clip, view);
    clip->setGraphicsEffect(new RoundedClipEffect(12, clip));
    return clip;
}

QWidget* size(QWidget* view, double width)
{
    auto* box = new QWidget;
    wrapChild(box, view);
    // Widths are rounded to the nearest pixel, so 99.5 becomes 100.
    box->setFixedWidth(int(std::lround(width)));
    return box;
}

QWidget* circleBackground(QWidget* view)
{
    return new BLContainer({.color = Qt::white, .radius = 32, .borderWidth = 0, .child = view, .clipChild = false});
}

QWidget* darkCircleBackground(QWidget* view)
{
    return new BLContainer({.color = QColor(0, 0, 0, 31), .radius = 32, .borderWidth = 0, .child = view, .clipChild = false});
}

QWidget* blurBackground(QWidget* view, double sigma) { return new BackdropBlur(view, sigma); }

} // namespace WidgetOnTapExtensions
