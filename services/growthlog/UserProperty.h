#pragma once
// The block of user properties a record may carry. The game's own has no
// members, so it is written as an empty object.
#include <string>

namespace VexilFramework::Analytics {

class UserProperty {
public:
    virtual ~UserProperty() = default;
    // The block as JSON text.
    virtual std::string ToJsonText() const { return "{}"; }
};

}  // namespace VexilFramework::Analytics

namespace Quarn::Analytics {

class GameUserProperty : public VexilFramework::Analytics::UserProperty {};

}  // namespace Quarn::Analytics
