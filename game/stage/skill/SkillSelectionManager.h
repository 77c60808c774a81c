#pragma once
// The skill choice of a stage run. Until skills are in the game it has only
// its end: the stage manager releases it when a run is left.
namespace Quarn::Stage {

class SkillSelectionManager {
public:
    static SkillSelectionManager& Instance();

    // Forgets the run's skills and hides the offer.
    void Release() { ++_releases; }
    // How often Release ran, for the stage's tests.
    int ReleaseCount() const { return _releases; }

private:
    int _releases = 0;
};

}  // namespace Quarn::Stage
