/*
 * Gives each object a unique id, counted up from 1, and a shared life flag that can outlast it, so
 * a handle can still ask whether the object is gone.
 */
#include "engine/scene/Object.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<uint64_t> g_nextInstanceId{1};
}

Object::Object()
    : _instanceId(g_nextInstanceId.fetch_add(1)), _life(std::make_shared<ObjectLife>()) {}

Object::~Object() {
    _life->alive = false;
}

}  // namespace Engine
