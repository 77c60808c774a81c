/*
 * Implements the helpers that need no template: directory creation, walks over child transforms,
 * duration texts and the pose reset used when scene objects are created.
 */
#include "framework/core/VexilUtil.h"

#include "engine/platform/Files.h"

namespace VexilFramework::Util {

void VexilUtil::EnsureDirectoryExists(const std::filesystem::path& directoryPath) {
    if (!std::filesystem::exists(directoryPath))
        Engine::Files::EnsureDirectory(directoryPath);
}

void VexilUtil::ForEachChild(Engine::Transform* transform,
                             const std::function<void(Engine::Transform*)>& action) {
    // The count is read afresh for each step, so the bound follows children the action adds or
    // removes, while the index still moves on by one.
    for (size_t i = 0; i < transform->ChildCount(); ++i)
        action(transform->GetChild(i));
}

// Sets the object itself first, then descends into each child's whole subtree.
void VexilUtil::SetLayerRecursively(Engine::GameObject* object, int layer) {
    object->SetLayer(layer);
    Engine::Transform* transform = object->GetTransform();
    for (size_t i = 0; i < transform->ChildCount(); ++i)
        SetLayerRecursively(transform->GetChild(i)->GetGameObject(), layer);
}

std::string VexilUtil::TimeToString(int secs) {
    if (secs < 60)
        return Format("{0}s", secs);
    if (secs < 3600)
        return Format("{0}m", secs / 60);
    int hours = secs / 3600;
    // For 3725 seconds, hours is 1 and minutes is 62 % 60 = 2, giving "1h 2m"; the last 5 seconds
    // are dropped.
    int minutes = (secs / 60) % 60;
    return minutes == 0 ? Format("{0}h", hours) : Format("{0}h {1}m", hours, minutes);
}

// Unlike the short form, this keeps the seconds below an hour, even when they are zero: 120 uses
// fmt_m with 2 and fmt_s with 0. From an hour up they are dropped. The pieces are joined without a
// separator, so any spacing must come from the formats.
std::string VexilUtil::TimeToString(int secs, std::string_view fmt_h, std::string_view fmt_m,
                                    std::string_view fmt_s) {
    if (secs < 60)
        return Format(fmt_s, secs);
    if (secs < 3600)
        return Format(fmt_m, secs / 60) + Format(fmt_s, secs % 60);
    int minutes = (secs / 60) % 60;
    std::string text = Format(fmt_h, secs / 3600);
    if (minutes != 0)
        text += Format(fmt_m, minutes);
    return text;
}

void VexilUtil::ResetLocalPose(Engine::Transform* transform) {
    transform->SetLocalPosition(Engine::Vector3{0.0f, 0.0f, 0.0f});
    transform->SetLocalScale(Engine::Vector3{1.0f, 1.0f, 1.0f});
    transform->SetLocalRotation(Engine::Quaternion::Identity());
}

}  // namespace VexilFramework::Util
