/*
 * Builds the line of text that tells testers which build they are running. Create puts a
 * persistent copy of the template into the game, and the component fills in its own text whenever
 * it is enabled, so Create never calls SetView.
 */
#include "framework/core/Watermark.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/core/CompositeFormat.h"
#include "framework/core/VexilBuildSetting.h"

namespace VexilFramework::Core {

ZEMBRANT_REGISTER_COMPONENT(Watermark, "Watermark", r.Field("TXT_Info", &Watermark::TXT_Info));

void Watermark::Create() {
    if (VexilBuildSetting::Deploy() == VexilBuildSetting::EDeploy::SERVICE)
        return;
    auto asset = Engine::Assets::LoadResourceTemplate("Watermark");
    Engine::DontDestroyOnLoad(asset->Instantiate());
}

void Watermark::OnEnable() {
    SetView();
}

void Watermark::SetView() {
    if (!TXT_Info)
        return;
    using Vexil::Util::DataControl::EnumText;
    std::string market = EnumText(VexilBuildSetting::Market());
    std::string deploy = EnumText(VexilBuildSetting::Deploy());
    std::string version = VexilBuildSetting::ClientVersion();
    std::string build = VexilBuildSetting::BuildNumber();
    int32_t fix = VexilBuildSetting::IFixVersion;
    // A fix number of 0 or less is left out: fix 0 ends the text with "#45 ]", fix 3 with "#45,
    // IFix #3 ]".
    TXT_Info->SetText(fix <= 0
                          ? Util::Format("[ {0}, {1}, {2}, #{3} ]", market, deploy, version, build)
                          : Util::Format("[ {0}, {1}, {2}, #{3}, IFix #{4} ]", market, deploy,
                                         version, build, fix));
}

}  // namespace VexilFramework::Core
