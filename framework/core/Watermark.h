#pragma once
// The build's mark in a corner of the screen (store, deployment, version and
// build number), shown in every build but the service one.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace VexilFramework::Core {

class Watermark : public Engine::Component {
public:
    // Loads the "Watermark" template from the built-in resources folder and
    // keeps a copy across scene loads; nothing in a service build.
    static void Create();
    void SetView();
    void OnEnable() override;

    Engine::Ref<Engine::Text> TXT_Info;
};

}  // namespace VexilFramework::Core
