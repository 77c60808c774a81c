#pragma once
// The camps' looks by team and era: a settings asset listing, per team, a
// sprite library for each of the first five tiers. The stages draw their
// camps from their own templates and never load it.
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "engine/platform/Json.h"
#include "engine/render/SpriteLibraryAsset.h"
#include "framework/data/TableEnums.h"

namespace Quarn::Stage {

class BaseCampVisualData : public Engine::SettingsAsset {
public:
    struct Info {
        Vexil::Mendro::ECampTeam Team = Vexil::Mendro::ECampTeam::Human;
        std::shared_ptr<Engine::SpriteLibraryAsset> _prehistoric;
        std::shared_ptr<Engine::SpriteLibraryAsset> _stone;
        std::shared_ptr<Engine::SpriteLibraryAsset> _bronze;
        std::shared_ptr<Engine::SpriteLibraryAsset> _medieval;
        std::shared_ptr<Engine::SpriteLibraryAsset> _earlyModern;
        std::map<Vexil::Mendro::ETier, std::shared_ptr<Engine::SpriteLibraryAsset>> Libraries;

        // Civilian1 to 4 and Militia1 take the five eras in order.
        void InitCampLibraryAsset();
    };

    std::vector<Info> Infos;

    // A team listed twice keeps its first entry (with a warning).
    void Initialize();
    // Null, with an error line, for a team or tier without a library.
    std::shared_ptr<Engine::SpriteLibraryAsset> GetHeadCampSprite(
        Vexil::Mendro::ECampTeam team, Vexil::Mendro::ETier campType) const;

private:
    std::map<Vexil::Mendro::ECampTeam, Info*> _campInfos;
};

// {"Infos": [{"Team": "Human", "_prehistoric": "LibraryKey", ...}]}
void from_json(const Engine::Json& json, BaseCampVisualData& data);

}  // namespace Quarn::Stage
