#pragma once
// The device's vibration motor. A desktop has none, so a pop only counts
// here; a phone port puts its motor behind the same calls.
namespace Engine {

class Haptics {
public:
    // Safe to call more than once.
    static void Init();
    static bool IsInitialized();
    // A short pop; nothing before Init.
    static void Pop();
    // Pops delivered since Init.
    static int PopCount();
};

}  // namespace Engine
