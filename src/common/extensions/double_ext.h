#pragma once

namespace DoubleExt {

// The value rounded to `places` decimals the way it would be written out, so that
// 12 / 10.0 gives exactly the double that "1.2" parses to.
double limitAfterPoint(double value, int places);

} // namespace DoubleExt
