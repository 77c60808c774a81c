#include "framework/localization/SMCC.h"

#include "engine/platform/PhoneBridge.h"
#include "engine/scene/GameObject.h"

namespace VexilFramework::Auth {

void SMCC::ReadSimIso() {
    iso = Engine::PhoneBridge::Current().GetSimIso();
}

std::string SMCC::GetISO() {
    Engine::GameObject* object = Engine::GameObject::Create();
    SMCC* component = object->AddComponent<SMCC>();
    component->ReadSimIso();
    return component->iso;
}

}  // namespace VexilFramework::Auth
