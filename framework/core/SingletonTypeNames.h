#pragma once
// Names that the singleton bases give their scene objects and settings assets.
#include <string>
#include <typeinfo>

namespace VexilFramework::Util {

// Namespace and class joined by points: "VexilFramework.Util.GameClock".
std::string DottedTypeName(const std::type_info& type);
// The class name alone: "VexilBuildSetting".
std::string ShortTypeName(const std::type_info& type);

}  // namespace VexilFramework::Util
