/*
 * Picks the window height that sizes the random dots and turns it into a dot density and a dot
 * radius. effectiveScreenHeight prefers the published height, then a visible window's height, then
 * the 768 reference, and warns once on the first fallback. usableHeight makes the same choice over
 * given values. Density and radius both scale against the reference height.
 */
#include "games/kit/dot_scale.h"

#include "common/log.h"
#include "common/utils/screen_height.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace random_dot {
namespace {

// A height counts only when present, finite and at least 100, so a provisional height such as 0
// never reaches dotDensity's division.
bool usable(std::optional<double> height)
{
    return height && std::isfinite(*height) && *height >= kSmallestUsableHeight;
}

std::optional<double> shownWindowHeight()
{
    // A plain QCoreApplication has no windows (qGuiApp would cast it blindly).
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    // A visible focused window is returned even when it is under 100 high; usableHeight then
    // rejects it, and the other windows are not tried.
    if (QWindow* focus = QGuiApplication::focusWindow(); focus && focus->isVisible())
        return focus->height();
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->height() >= kSmallestUsableHeight)
            return window->height();
    }
    return std::nullopt;
}

} // namespace

double usableHeight(std::optional<double> published, std::optional<double> shownWindow)
{
    if (usable(published))
        return *published;
    if (usable(shownWindow))
        return *shownWindow;
    return kReferenceHeight;
}

double effectiveScreenHeight()
{
    const std::optional<double> published = screenHeight();
    if (usable(published))
        return *published;
    const double height = usableHeight(std::nullopt, shownWindowHeight());
    // The flag is static, so the warning is printed on the first fallback only, for the life of
    // the process.
    static bool logged = false;
    if (!logged) {
        logged = true;
        printWarning(QStringLiteral("The window height is %1; the dot patterns use %2")
                         .arg(published ? QString::number(*published) : QStringLiteral("not known"))
                         .arg(height));
    }
    return height;
}

// Example: 768 gives 0.007 dots per square pixel, and 384 gives 0.014, so smaller windows get
// denser dots.
double dotDensity(double screenHeight) { return 0.007 * kReferenceHeight / screenHeight; }

// Example: 768 gives 4 px and 1536 gives 8 px; 384 would give 2 px, which is raised to 2.5.
double dotRadius(double screenHeight) { return std::max(4.0 * screenHeight / kReferenceHeight, 2.5); }

} // namespace random_dot
