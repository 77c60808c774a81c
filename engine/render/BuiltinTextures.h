#pragma once
// Textures the engine makes itself, once per runtime.
namespace Engine {

class Texture;

namespace BuiltinTextures {
// A soft round dot, the look of particles that name no sprite.
const Texture* ParticleDot();
}  // namespace BuiltinTextures

}  // namespace Engine
