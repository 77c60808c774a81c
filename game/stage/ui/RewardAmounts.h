#pragma once
// The food that an advertisement's crate holds: the configured amount for
// each tree of the orchard, rounded half to even. The food-ad panel grants
// it, the Emergency Rations skill grants it and both cards show it.
namespace Quarn::Stage {

int AdRewardFoodAmount();

}  // namespace Quarn::Stage
