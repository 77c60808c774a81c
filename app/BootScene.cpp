/*
 * Swaps in the boot scene and turns each way its template can fail, a missing asset, an empty root
 * or an exception, into a false result with a message.
 */
#include "app/BootScene.h"

#include <exception>

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/World.h"

namespace Zembrant {

bool LoadBootScene(std::string& error) {
    try {
        // Runs before the template is loaded, so a failure below comes after the scene change was
        // already asked for.
        Engine::World::LoadScene("Boot");
        auto loaded = Engine::Assets::Load<Engine::TemplateAsset>(BOOT_SCENE_KEY);
        if (!loaded.asset || loaded.asset->Root() == nullptr) {
            error = std::string("the boot scene '") + BOOT_SCENE_KEY + "' is empty";
            return false;
        }
        loaded.asset->Instantiate();
        return true;
    } catch (const std::exception& e) {
        error = std::string("cannot load the boot scene: ") + e.what();
        return false;
    }
}

}  // namespace Zembrant
