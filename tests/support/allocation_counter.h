#pragma once

#include <cstddef>

// Counts every call of the global operator new in this process (the test
// executable replaces it; under ThreadSanitizer every heap allocation, through
// the sanitizer's hook), so a test can show that a stretch of work allocates nothing.
namespace allocation_counter {
std::size_t count();
} // namespace allocation_counter
