/*
 * Simulates and draws particle effects. Enabled systems sit in one shared list, which StepAll
 * walks in the animation phase: each Step emits what is due, then ages, moves and removes
 * particles, and Draw later turns the survivors into shaded quads. Play, Stop and Pause only
 * change the state that the next Step reads, apart from the optional clearing in Stop. Particles
 * are stored in the emitter's space or in world space as simulationSpace says, and Spawn and Draw
 * must agree on which.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatedProperties.h"
#include "engine/core/Time.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RendererFields.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Non-owning pointers: OnEnable adds a system and OnDisable must remove it, or StepAll would
// follow a stale pointer.
std::vector<ParticleSystem*>& Systems() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

}  // namespace

// Matches the exact spelling. An unknown name returns false and leaves out as it was.
bool TryParseEnumName(std::string_view name, ParticleSystemSimulationSpace& out) {
    if (name == "Local")
        out = ParticleSystemSimulationSpace::Local;
    else if (name == "World")
        out = ParticleSystemSimulationSpace::World;
    else
        return false;
    return true;
}

bool TryParseEnumName(std::string_view name, ParticleSystemStopBehavior& out) {
    if (name == "StopEmittingAndClear")
        out = ParticleSystemStopBehavior::StopEmittingAndClear;
    else if (name == "StopEmitting")
        out = ParticleSystemStopBehavior::StopEmitting;
    else
        return false;
    return true;
}

// A missing time becomes 0 and a missing count 10, the same defaults as in ParticleBurst. Anything
// but an object throws.
void from_json(const Json& j, ParticleBurst& burst) {
    if (!j.is_object())
        throw std::runtime_error("a burst is {\"time\": seconds, \"count\": n}, not " + j.dump());
    burst.time = j.value("time", 0.0f);
    burst.count = j.value("count", 10);
}

ZEMBRANT_REGISTER_COMPONENT(ParticleSystem, "ParticleSystem", AddRendererFields(r),
                            r.Field("duration", &ParticleSystem::duration),
                            r.Field("loop", &ParticleSystem::loop),
                            r.Field("playOnAwake", &ParticleSystem::playOnAwake),
                            r.Field("startDelay", &ParticleSystem::startDelay),
                            r.Field("startLifetime", &ParticleSystem::startLifetime),
                            r.Field("startSpeed", &ParticleSystem::startSpeed),
                            r.Field("startSize", &ParticleSystem::startSize),
                            r.Field("startColor", &ParticleSystem::startColor),
                            r.Field("startRotation", &ParticleSystem::startRotation),
                            r.Field("angularVelocity", &ParticleSystem::angularVelocity),
                            r.Field("gravityModifier", &ParticleSystem::gravityModifier),
                            r.Field("maxParticles", &ParticleSystem::maxParticles),
                            r.Field("simulationSpace", &ParticleSystem::simulationSpace),
                            r.Field("useUnscaledTime", &ParticleSystem::useUnscaledTime),
                            r.Field("rateOverTime", &ParticleSystem::rateOverTime),
                            r.Field("bursts", &ParticleSystem::bursts),
                            r.Field("shapeRadius", &ParticleSystem::shapeRadius),
                            r.Field("shapeArc", &ParticleSystem::shapeArc),
                            r.Field("endColor", &ParticleSystem::endColor),
                            r.Field("endSize", &ParticleSystem::endSize),
                            r.Field("randomness", &ParticleSystem::randomness),
                            r.Field("sprite", &ParticleSystem::sprite),
                            r.Field("randomSeed", &ParticleSystem::randomSeed));

// Callbacks must tolerate being applied twice to one system, since an inactive object gets an
// explicit call after the child search. Those in this file do: a second Play, Stop, Pause or Clear
// changes nothing more.
template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>())
        f(*ps);
    if (!GetGameObject()->ActiveInHierarchy())
        f(*this);
}

// Resuming from a pause keeps the cycle time, the delay and the emission debt; a start from
// Stopped resets them. A system still marked Playing while its last particles die is left alone,
// so Play does not restart it.
void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        if (ps._state == State::Paused) {
            ps._state = State::Playing;
            return;
        }
        if (ps._state == State::Playing)
            return;
        ps._state = State::Playing;
        ps._emitting = true;
        ps._time = 0.0f;
        ps._delay = ps.startDelay;
        ps._emitDebt = 0.0f;
    });
}

// With StopEmitting the living particles stay, and Step goes on ageing them although the state is
// Stopped.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
        ps._state = State::Stopped;
        ps._emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            ps._particles.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        if (ps._state == State::Playing)
            ps._state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps._particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& ps) {
        return ps._state != State::Stopped || !ps._particles.empty();
    };
    if (alive(*this))
        return true;
    if (!withChildren)
        return false;
    for (const ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>()) {
        if (alive(*ps))
            return true;
    }
    return false;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    RenderSystem::EnsureInstalled();
    auto& systems = Systems();
    if (std::find(systems.begin(), systems.end(), this) == systems.end())
        systems.push_back(this);
    // Zero marks a generator not yet seeded, a state xorshift could not leave by itself. The seed
    // is set once, so a system enabled again continues its sequence instead of repeating it.
    if (_rng == 0) {
        uint64_t seed = randomSeed != 0 ? randomSeed : InstanceId();
        _rng = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
    }
    if (playOnAwake)
        Play(false);
}

// Going back to Stopped also matters for playOnAwake: Play ignores a system that is Playing, so
// without it the next OnEnable would not restart the cycle.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    auto& systems = Systems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    // A deactivated effect holds nothing over to its next use.
    _state = State::Stopped;
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::StepAll() {
    auto systems = Systems();
    for (ParticleSystem* ps : systems) {
        if (ps->IsActiveAndEnabled())
            ps->Step(ps->useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
}

void ParticleSystem::Step(float dt) {
    if (_state == State::Paused)
        return;
    // The step that uses up the delay emits nothing; emission starts with the following one.
    if (_state == State::Playing && _delay > 0.0f) {
        _delay -= dt;
    } else if (_state == State::Playing && _emitting) {
        float previous = _time;
        _time += dt;
        // Carries the fraction of a particle between frames. At rate 10 and dt 0.016 each step
        // adds 0.16; the seventh reaches 1.12, emits one and keeps 0.12. Particles refused by
        // maxParticles are still deducted, so they are not made up later.
        _emitDebt += rateOverTime * dt;
        int due = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(due);
        Emit(due);
        bool cycleEnded = _time >= duration;
        EmitBursts(previous, cycleEnded ? duration + 1e-6f : _time);
        // The wrapped part of the step needs its own burst window. With duration 5, a step from
        // 4.9 to 5.2 first covers the end of the cycle, then 0 to 0.2 of the next. A zero duration
        // takes the other branch even when looping, as fmod by zero gives NaN.
        if (cycleEnded && loop && duration > 0.0f) {
            _time = std::fmod(_time, duration);
            EmitBursts(0.0f, _time);
        } else if (cycleEnded) {
            _time = duration;
            _emitting = false;
        }
    }
    // Runs in the Stopped state too, and after emission, so particles born in this step already
    // age by the full dt.
    Age(dt);
    // A finished one-shot counts as Playing until its last particle has died.
    if (_state == State::Playing && !_emitting && _particles.empty())
        _state = State::Stopped;
}

// The window includes from and excludes to, so a burst on the boundary between two steps fires
// once, in the later step.
void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& b : bursts) {
        if (b.time >= from && b.time < to)
            Emit(b.count);
    }
}

// Stops at maxParticles and ignores the rest of the count. A zero or negative count does nothing.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i)
        Spawn();
}

float ParticleSystem::NextRandom() {
    // xorshift64*: small, fast and the same on every machine.
    _rng ^= _rng >> 12;
    _rng ^= _rng << 25;
    _rng ^= _rng >> 27;
    // The shift keeps the top 24 bits, which a float holds exactly; dividing by 2 to the 24th
    // gives a value from 0 up to but not including 1.
    return static_cast<float>((_rng * 2685821657736338717ull) >> 40) / 16777216.0f;
}

// Takes five random numbers in a fixed order: angle, speed, radius, lifetime, size. Adding or
// reordering a draw changes how every effect with a fixed seed looks.
void ParticleSystem::Spawn() {
    float angle = shapeArc * NextRandom() * Mathf::Deg2Rad;
    Vector3 direction(std::cos(angle), std::sin(angle), 0.0f);
    // Randomness only lowers the value: at 0.4 a draw of 0.5 gives 0.8, so a start speed of 5
    // becomes 4.
    float spread = 1.0f - Mathf::Clamp01(randomness) * NextRandom();
    Particle p;
    // The square root spreads particles evenly over the area. A draw of 0.25 lands at half the
    // radius, and that inner circle holds a quarter of the area.
    p.position = direction * (shapeRadius * std::sqrt(NextRandom()));
    p.velocity = direction * (startSpeed * spread);
    // The lower bound keeps the age / lifetime division in Draw from dividing by zero.
    p.lifetime =
        std::max(startLifetime * (1.0f - Mathf::Clamp01(randomness) * NextRandom()), 1e-4f);
    p.size = startSize * (1.0f - Mathf::Clamp01(randomness) * NextRandom());
    p.rotation = startRotation;
    // Converted once at birth, so world-space particles stay behind when the emitter moves. Local
    // ones follow it, because Draw applies the current transform.
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = GetTransform()->TransformPoint(p.position);
        p.velocity = GetTransform()->TransformDirection(p.velocity);
    }
    _particles.push_back(p);
}

void ParticleSystem::Age(float dt) {
    // Acts along y of the simulation space, so in Local space the pull turns with the emitter.
    float gravity = -9.81f * gravityModifier * dt;
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity.y += gravity;
        p.position += p.velocity * dt;
        p.rotation += angularVelocity * dt;
    }
    auto dead = [](const Particle& p) { return p.age >= p.lifetime; };
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(), dead), _particles.end());
}

void ParticleSystem::Draw(RenderContext& context) {
    if (_particles.empty())
        return;
    const Texture* texture = sprite ? sprite->texture.get() : BuiltinTextures::ParticleDot();
    Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    float aspect = 1.0f;
    if (sprite) {
        SpriteGeometry::Uvs(*sprite, uvs);
        Vector2 size = sprite->Size();
        // Size is the width and the height follows the sprite: a 20 by 10 sprite gives 0.5, so a
        // particle of size 2 is 2 wide and 1 high. A zero width falls back to a square.
        aspect = size.x > 0 ? size.y / size.x : 1.0f;
    }
    Matrix4x4 m = simulationSpace == ParticleSystemSimulationSpace::Local
                      ? context.View() * GetTransform()->LocalToWorldMatrix()
                      : context.View();
    Shade shade = CurrentShade();
    for (const Particle& p : _particles) {
        // Stays below 1 after a step, since Age has removed particles that reached their lifetime.
        // With endSize 3, a particle halfway through its life is drawn at twice its size.
        float t = p.age / p.lifetime;
        float half = p.size * Mathf::LerpUnclamped(1.0f, endSize, t) * 0.5f;
        float c = std::cos(p.rotation * Mathf::Deg2Rad);
        float s = std::sin(p.rotation * Mathf::Deg2Rad);
        const Vector2 offsets[4] = {{-half, -half * aspect},
                                    {-half, half * aspect},
                                    {half, half * aspect},
                                    {half, -half * aspect}};
        Vector2 corners[4];
        for (int i = 0; i < 4; ++i) {
            Vector2 o = offsets[i];
            Vector3 local = p.position + Vector3(o.x * c - o.y * s, o.x * s + o.y * c, 0.0f);
            corners[i] = m.MultiplyPoint(local).XY();
        }
        Color color = startColor * Color::LerpUnclamped(Color::White(), endColor, t);
        context.ShadedQuad(texture, corners, uvs, color, shade);
    }
}

}  // namespace Engine
