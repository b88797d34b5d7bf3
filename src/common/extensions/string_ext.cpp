/*
 * Cleans message text for toasts and sends it to the loading overlay's toast, or to the debug
 * logger's warning level when there is no overlay.
 */
#include "common/extensions/string_ext.h"

#include "common/log.h"
#include "common/widget/loading_overlay.h"

namespace StringExt {

QString toastText(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString cleaned = text;
    cleaned.remove(QStringLiteral("Exception:"));
    return cleaned.trimmed();
}

void toast(const QString& text)
{
    const QString shown = toastText(text);
    // Whitespace-only text is empty after trimming, so it shows nothing.
    if (shown.isEmpty())
        return;
    if (LoadingOverlay* overlay = LoadingOverlay::root())
        overlay->showToast(shown);
    else
        logger().w(QStringLiteral("toast without a loading overlay: ") + shown);
}

void logD(const QString& text) { logger().d(text); }

} // namespace StringExt
