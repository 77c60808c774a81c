#pragma once
// Random choice and random order over lists and arrays, iteration shortcuts and random lengths.
// Every random draw here comes from one generator of our own, seeded afresh from the platform
// when the program starts; it is not the engine's seeded source.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace VexilFramework::Util {

class ContainerExtension {
public:
    static inline std::mt19937 rng{std::random_device{}()};

    // A new order on every call; equal draws keep the source's order.
    template <class Sequence>
    static auto Randomize(const Sequence& source) {
        using T = std::remove_cvref_t<decltype(*std::begin(source))>;
        std::vector<std::pair<int32_t, T>> keyed;
        for (const auto& element : source)
            keyed.emplace_back(NextNonNegative(), element);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> ordered;
        ordered.reserve(keyed.size());
        for (auto& entry : keyed)
            ordered.push_back(std::move(entry.second));
        return ordered;
    }

    template <class Dictionary, class Action>
    requires requires { typename Dictionary::mapped_type; }
    static void ForEach(const Dictionary& dictionary, Action&& action) {
        for (const auto& [key, value] : dictionary)
            action(key, value);
    }

    template <class VALUE, size_t N, class Action>
    static void ForEach(const std::array<VALUE, N>& array, Action&& action) {
        for (size_t i = 0; i < N; ++i)
            action(array[i]);
    }

    // The count is read again before every call; each element is handed over as a copy, so an
    // action that changes the list cannot pull it away.
    template <class T, class Action>
    static void ForEach(const std::vector<T>& list, Action&& action) {
        for (size_t i = 0; i < list.size(); ++i) {
            T element = list[i];
            action(element);
        }
    }

    template <class T>
    static T PickRandom(const std::vector<T>& list) {
        return PickFrom(list.data(), list.size());
    }

    template <class T, size_t N>
    static T PickRandom(const std::array<T, N>& array) {
        return PickFrom(array.data(), N);
    }

    template <class T>
    static T PickupRandom(std::vector<T>& list) {
        if (list.empty())
            return T{};
        size_t index = list.size() == 1 ? 0 : DrawIndex(list.size());
        T chosen = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return chosen;
    }

    // In [source, max); equal bounds give source.
    static int32_t RandomLengthAsMax(int32_t source, int32_t max) { return Next(source, max); }
    // In [min, source); equal bounds give source.
    static int32_t RandomLengthAsMin(int32_t source, int32_t min) { return Next(min, source); }

private:
    // Lower bound included, upper excluded; equal bounds give the bound.
    static int32_t Next(int32_t minValue, int32_t maxValue) {
        if (minValue > maxValue) {
            throw std::out_of_range("minValue " + std::to_string(minValue) +
                                    " is greater than maxValue " + std::to_string(maxValue));
        }
        if (minValue == maxValue)
            return minValue;
        int64_t upper = static_cast<int64_t>(maxValue) - 1;
        return static_cast<int32_t>(std::uniform_int_distribution<int64_t>(minValue, upper)(rng));
    }

    static int32_t NextNonNegative() { return Next(0, std::numeric_limits<int32_t>::max()); }

    static size_t DrawIndex(size_t count) {
        return std::uniform_int_distribution<size_t>(0, count - 1)(rng);
    }

    // A single element is returned without a draw.
    template <class T>
    static T PickFrom(const T* elements, size_t count) {
        if (count == 0)
            return T{};
        if (count == 1)
            return elements[0];
        return elements[DrawIndex(count)];
    }
};

}  // namespace VexilFramework::Util
