#pragma once
// A red dot that shows while any notification it lists is on. Nothing
// raises a notification, so every placed dot hides itself when it starts.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace Quarn::Lobby {

enum class ReddotType : int32_t { None = 0, Example = 1 };
bool TryParseEnumName(std::string_view name, ReddotType& out);

class Reddot : public Engine::Component {
public:
    const char* TypeName() const override { return "Reddot"; }

    void Start() override;
    void OnDestroy() override;
    void Show();
    void Hide();
    bool IsShown() const { return _isShow; }

    static void Notify(ReddotType type, bool active);
    static bool IgnoreFilter(ReddotType type) { return type == ReddotType::None; }
    static size_t LiveCount();
    void SetTypes(std::vector<ReddotType> types) { reddotTypes = std::move(types); }

    static void RegisterFields(Engine::ComponentRegistration<Reddot>& r);

private:
    bool Wants() const;

    std::vector<ReddotType> reddotTypes;
    bool _isShow = false;
};

}  // namespace Quarn::Lobby
