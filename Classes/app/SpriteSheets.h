#pragma once
// The sprite-sheet half of Operations (the random numbers are in Common/Operations.h): loading a
// sheet reads the chosen card face from the settings and tells the host bridge, so it lives here.

#include <string>

namespace eng {
class Node;
}

namespace Operations {

/// Loads a sprite sheet and its companions ("game-1.plist" brings "game-2.plist",
/// "game-3.plist" and the chosen card face; "common-1.plist" brings "common-2.plist"); sheets
/// already loaded are left alone.
void ImageFileAdd(std::string sheet);
/// Starts decoding the pictures of a sheet and the companions ImageFileAdd would load with it,
/// on other threads, so that loading them later finds their pixels ready or on their way. Loads
/// no frames and tells nobody.
void ImageFilePrefetch(std::string sheet);
/// Unloads a sheet and its companions (every card face with the game sheet). The node is
/// not used.
void ImageFileRemove(std::string sheet, eng::Node* node = nullptr);

}  // namespace Operations
