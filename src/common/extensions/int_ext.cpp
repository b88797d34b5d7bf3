/*
 * Formats a second count as zero-padded minutes and seconds.
 */
#include "common/extensions/int_ext.h"

namespace IntExt {

QString toMMSSString(int seconds)
{
    if (seconds < 0)
        return QStringLiteral("00:00");
    const auto twoDigits = [](int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); };
    // For 125 seconds this gives 2 and 5, so "02:05".
    return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

} // namespace IntExt
