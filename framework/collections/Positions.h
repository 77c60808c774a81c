#pragma once
// Position checks shared by the keyed containers: a negative or stale position is an error the
// caller can catch, never a read outside the list.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace VexilFramework::Util::Detail {

inline void CheckPosition(int64_t position, size_t count) {
    if (position < 0 || static_cast<uint64_t>(position) >= count) {
        throw std::out_of_range("index " + std::to_string(position) +
                                " is out of range of a list of " + std::to_string(count));
    }
}

template <class T>
T& At(std::vector<T>& list, int64_t position) {
    CheckPosition(position, list.size());
    return list[static_cast<size_t>(position)];
}

template <class T>
const T& At(const std::vector<T>& list, int64_t position) {
    CheckPosition(position, list.size());
    return list[static_cast<size_t>(position)];
}

}  // namespace VexilFramework::Util::Detail
