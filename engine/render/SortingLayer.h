#pragma once
// Named sorting layers, drawn in the order of this list: everything on a
// later layer draws over everything on an earlier one, whatever its order
// number. The game's list is "Default" then "UI"; other names are added
// at the end the first time they are used, with a warning, so a typo shows.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayer {
public:
    static int IndexOf(std::string_view name);
    static const std::vector<std::string>& Names();
    // Replaces the list (the first name is the default layer).
    static void SetNames(std::vector<std::string> names);
};

}  // namespace Engine
