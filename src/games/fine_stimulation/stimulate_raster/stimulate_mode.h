#pragma once

namespace stimulate_raster {

// Which of the two programmes runs: "刺激模式A" or "刺激模式B".
enum class StimulateMode { a, b };

} // namespace stimulate_raster
