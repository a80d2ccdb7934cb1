#pragma once
// Frame steps are floats, and a whole number of them can add up to a hair under the delay
// they should reach (45 steps of 1/60 s fall short of 0.75 s). A wait that close to its end is
// over: otherwise timers and actions would end one visible frame late.

namespace eng {

/// Seconds by which accumulated steps may fall short of a delay and still reach it.
inline constexpr double kStepTolerance = 1e-4;

/// Whether `elapsed` seconds have reached `due`.
inline bool reached(double elapsed, double due) { return elapsed + kStepTolerance >= due; }

}  // namespace eng
