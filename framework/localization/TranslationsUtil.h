#pragma once
// Translates a UI text and puts the current language's font on it.
#include <span>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"

class TranslationsUtil {
public:
    static void TranslateText(Engine::Text* text, const std::string& key, int matIndex);
    // A format error reaches the caller.
    static void TranslateText(Engine::Text* text, const std::string& key, int matIndex,
                              std::span<const VexilFramework::Util::FormatArg> arguments);
    template <class... Args>
    static void TranslateText(Engine::Text* text, const std::string& key, int matIndex,
                              const Args&... arguments) {
        const std::vector<VexilFramework::Util::FormatArg> list{
            VexilFramework::Util::ToFormatArg(arguments)...};
        TranslateText(text, key, matIndex, std::span<const VexilFramework::Util::FormatArg>(list));
    }
    // The language's font and its preset matIndex (preset 0 when that one is
    // unusable); the text keeps both when no language is loaded.
    static void ApplyFont(Engine::Text* text, int matIndex);
};
