/*
 * Reads the camps' sprite libraries from JSON and looks them up by team and tier. Loading fills
 * only the Infos list; Initialize must then run to build the team index and each entry's tier map,
 * which GetHeadCampSprite searches.
 */
#include "game/stage/camp/BaseCampVisualData.h"

#include "engine/core/Log.h"
#include "framework/data/EnumNames.h"

namespace Quarn::Stage {

using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::ETier;
using Vexil::Util::DataControl::EnumText;

// Copies the pointers as they are now, so a library assigned to one of the era fields later is not
// seen until this runs again.
void BaseCampVisualData::Info::InitCampLibraryAsset() {
    Libraries = {{ETier::Civilian1, _prehistoric},
                 {ETier::Civilian2, _stone},
                 {ETier::Civilian3, _bronze},
                 {ETier::Civilian4, _medieval},
                 {ETier::Militia1, _earlyModern}};
}

void BaseCampVisualData::Initialize() {
    _campInfos.clear();
    for (Info& info : Infos) {
        if (_campInfos.count(info.Team) != 0) {
            Engine::Log::Warning(EnumText(info.Team) + " : 동일한 키가 존재합니다");
            continue;
        }
        // Points into the Infos vector. Adding, removing or reloading entries can leave these
        // pointers dangling, so Initialize must be called again after any such change.
        _campInfos[info.Team] = &info;
        info.InitCampLibraryAsset();
    }
}

std::shared_ptr<Engine::SpriteLibraryAsset> BaseCampVisualData::GetHeadCampSprite(
    ECampTeam team, ETier campType) const {
    auto found = _campInfos.find(team);
    if (found == _campInfos.end()) {
        Engine::Log::Error(EnumText(team) + " Key가 등록되어있지않습니다");
        return nullptr;
    }
    if (found->second == nullptr) {
        Engine::Log::Error(EnumText(team) + " 이미지가 없습니다");
        return nullptr;
    }
    auto library = found->second->Libraries.find(campType);
    // An era missing from the JSON is still in the map, with a null library, so both cases are
    // tested.
    if (library == found->second->Libraries.end() || !library->second) {
        Engine::Log::Error(EnumText(campType) +
                           "에 해당하는 스프라이트 라이브러리 에셋이 없습니다");
        return nullptr;
    }
    return library->second;
}

void from_json(const Engine::Json& json, BaseCampVisualData& data) {
    data.Infos.clear();
    for (const auto& entry : json.value("Infos", Engine::Json::array())) {
        BaseCampVisualData::Info info;
        // A missing team reads as Human, and a name that does not parse leaves the default, also
        // Human.
        if (auto team = Vexil::Util::DataControl::ParseEnumName<ECampTeam>(
                entry.value("Team", std::string("Human")), false))
            info.Team = *team;
        auto read = [&entry](const char* name, std::shared_ptr<Engine::SpriteLibraryAsset>& out) {
            if (entry.contains(name))
                Engine::from_json(entry.at(name), out);
        };
        read("_prehistoric", info._prehistoric);
        read("_stone", info._stone);
        read("_bronze", info._bronze);
        read("_medieval", info._medieval);
        read("_earlyModern", info._earlyModern);
        data.Infos.push_back(std::move(info));
    }
}

}  // namespace Quarn::Stage
