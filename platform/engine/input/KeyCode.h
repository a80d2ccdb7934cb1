#pragma once

namespace eng {

/// Key codes delivered to keyboard listeners. The back key (Escape on the desktop) is 6.
namespace KeyCode {
constexpr int NONE = 0;
constexpr int BACK = 6;
constexpr int BACKSPACE = 7;
constexpr int TAB = 8;
constexpr int ENTER = 35;
constexpr int SPACE = 59;
constexpr int LEFT_ARROW = 26;
constexpr int RIGHT_ARROW = 27;
constexpr int UP_ARROW = 28;
constexpr int DOWN_ARROW = 29;
}  // namespace KeyCode

}  // namespace eng
