/*
 * Static helpers that hold no state of their own. The list texts turn each element into a format
 * argument through ElementArg, and both RandomPick forms end in PickFrom. The functions that
 * create objects attach them to a parent first and then reset the local pose, so the result sits
 * exactly at the parent's origin.
 */
#pragma once
// Scene-object helpers and short texts for durations and lists.
#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/CompositeFormat.h"

namespace VexilFramework::Util {

class VexilUtil {
public:
    static void EnsureDirectoryExists(const std::filesystem::path& directoryPath);

    template <class T>
    static bool IsNull(const Engine::Ref<T>& object) {
        // Ref's IsNull is also true for a destroyed object, so that case is taken out to leave
        // only references that were never set.
        return object.IsNull() && !object.IsDestroyed();
    }
    // Set, but the object behind it has been destroyed.
    template <class T>
    static bool IsFakeNull(const Engine::Ref<T>& object) {
        return object.IsDestroyed();
    }
    template <class T>
    static bool IsNullOrFakeNull(const Engine::Ref<T>& object) {
        return object.IsNull();
    }

    // Visits direct children only, in index order. The transform must not be null.
    static void ForEachChild(Engine::Transform* transform,
                             const std::function<void(Engine::Transform*)>& action);
    static void SetLayerRecursively(Engine::GameObject* object, int layer);

    // "59s", "1m", "1h", "1h 2m": the largest units only.
    static std::string TimeToString(int secs);
    static std::string TimeToString(int secs, std::string_view fmt_h, std::string_view fmt_m,
                                    std::string_view fmt_s);

    // The elements' texts joined by ", "; an element with no text adds nothing.
    template <class Sequence>
    static std::string ListToString(const Sequence* sequence) {
        // A null sequence gives the same empty text as an empty one.
        if (sequence == nullptr)
            return {};
        std::string builder;
        builder.reserve(256);
        for (const auto& element : *sequence) {
            // The test looks at the text so far, not the position: {"", "a"} gives "a", while
            // {"a", "", "b"} gives "a, , b".
            if (!builder.empty())
                builder += ", ";
            builder += FormatArgText(ElementArg(element));
        }
        return builder;
    }
    template <class Sequence>
    static std::string ListToString(const Sequence& sequence) {
        return ListToString(&sequence);
    }

    // Uniform with the engine's random source; an empty list is an index error.
    template <class T>
    static const T& RandomPick(const std::vector<T>& list) {
        // The result refers into the list itself, so it is valid only until the list is destroyed
        // or reallocates.
        return PickFrom(list.data(), list.size());
    }
    template <class T, size_t N>
    static const T& RandomPick(const T (&array)[N]) {
        return PickFrom(array, N);
    }

    template <class T>
    static T* CreateSceneObject(Engine::Transform* root) {
        Engine::GameObject* object = Engine::GameObject::Create(std::string("GameObject"));
        Engine::Transform* transform = object->GetTransform();
        transform->SetParent(root, false);
        // Must follow SetParent, because the local pose is relative to the parent.
        ResetLocalPose(transform);
        return object->AddComponent<T>();
    }

    // Returns null when the transform is null, when no child has that name, or when the child
    // lacks the component.
    template <class T>
    static T* FindChildComponent(Engine::Transform* transform, std::string_view name) {
        if (transform == nullptr)
            return nullptr;
        Engine::Transform* child = transform->Find(name);
        return child == nullptr ? nullptr : child->GetGameObject()->GetComponent<T>();
    }

    // Calling this twice for the same object returns the first component instead of adding a
    // second.
    template <class T>
    static T* GetOrAddComponent(Engine::GameObject* object) {
        if (T* existing = object->GetComponent<T>())
            return existing;
        return object->AddComponent<T>();
    }

    template <class T>
    static T* Instantiate(const Engine::GameObject* original, Engine::Transform* root) {
        Engine::GameObject* copy = Engine::Instantiate(original, root, false);
        // Discards the local position, scale and rotation copied from the original.
        ResetLocalPose(copy->GetTransform());
        return GetOrAddComponent<T>(copy);
    }

private:
    static void ResetLocalPose(Engine::Transform* transform);

    // Pointers are followed until a value is reached, and a null one becomes an empty argument.
    // Numbers, enums and strings go to the formatter directly; any other type must have an
    // operator<< or the call does not compile.
    template <class E>
    static FormatArg ElementArg(const E& element) {
        if constexpr (std::is_pointer_v<E>) {
            return element == nullptr ? FormatArg() : ElementArg(*element);
        } else if constexpr (std::is_arithmetic_v<E> || std::is_enum_v<E> ||
                             std::is_convertible_v<const E&, std::string_view>) {
            return ToFormatArg(element);
        } else {
            std::ostringstream text;
            text << element;
            return text.str();
        }
    }

    template <class T>
    static const T& PickFrom(const T* items, size_t count) {
        // The upper bound has to be exclusive: three items allow the indices 0 to 2. The draw
        // happens before the empty check, so the random source is asked even for an empty list,
        // but that index is never used.
        int index = Engine::Random::Range(0, static_cast<int>(count));
        if (count == 0)
            throw std::out_of_range("Index was outside the bounds of the array.");
        return items[index];
    }
};

}  // namespace VexilFramework::Util
