#pragma once

#include <QString>

namespace IntExt {

// Seconds as "MM:SS"; minutes keep all their digits past 99, a negative count is "00:00".
QString toMMSSString(int seconds);

} // namespace IntExt
