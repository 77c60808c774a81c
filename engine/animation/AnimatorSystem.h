#pragma once
// Steps every enabled animator once per frame in the runtime's animation
// phase, in the order they were enabled.
namespace Engine {

class Animator;

class AnimatorSystem {
public:
    static void Add(Animator* animator);
    static void Remove(Animator* animator);
    static void StepAll();
};

}  // namespace Engine
