#pragma once
// A simple particle emitter drawn with one sprite per particle. A cycle
// lasts `duration` seconds and repeats when looping; particles are emitted
// at a steady rate plus bursts at set times of the cycle, from within a
// circle, moving outward. Particles draw a random spread from the system's
// own seeded source, never from the game's, so effects do not change the
// game's random sequence.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

class Sprite;

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
bool TryParseEnumName(std::string_view name, ParticleSystemSimulationSpace& out);
bool TryParseEnumName(std::string_view name, ParticleSystemStopBehavior& out);

struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle
    int count = 10;
};

class ParticleSystem : public Renderer {
public:
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    float startRotation = 0.0f;    // degrees
    float angularVelocity = 0.0f;  // degrees per second
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool useUnscaledTime = false;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    float shapeRadius = 1.0f;
    float shapeArc = 360.0f;  // degrees, counter-clockwise from +x
    // Multipliers reached at the end of a particle's life.
    Color endColor = Color::White();
    float endSize = 1.0f;
    // 0..1: how far lifetime, speed and size may fall below their start values.
    float randomness = 0.0f;
    std::shared_ptr<Sprite> sprite;
    uint32_t randomSeed = 0;  // 0: derived from the object

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Still emitting, waiting to start, or with particles alive.
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    bool IsStopped() const { return _state == State::Stopped; }
    bool IsEmitting() const { return _state == State::Playing && _emitting; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the current cycle.
    float PlaybackTime() const { return _time; }

    void OnEnable() override;
    void OnDisable() override;
    void Draw(RenderContext& context) override;

    // Advances every active system by its frame time (the runtime's
    // animation phase).
    static void StepAll();
    void Step(float deltaTime);

private:
    enum class State { Stopped, Playing, Paused };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        float rotation = 0.0f;
    };
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void EmitBursts(float from, float to);
    void Spawn();
    void Age(float deltaTime);
    float NextRandom();

    State _state = State::Stopped;
    bool _emitting = false;
    float _time = 0.0f;
    float _delay = 0.0f;
    float _emitDebt = 0.0f;
    uint64_t _rng = 0;
    std::vector<Particle> _particles;
};

}  // namespace Engine
