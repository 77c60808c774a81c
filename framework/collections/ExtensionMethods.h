/*
 * Stateless helpers that work directly on the caller's containers. The reference forms of the
 * pops, the vector pick and MoveToEnd hand the list's address to the pointer form, so null and
 * empty handling sits in one place. On an empty list the pops return a default value, while the
 * picks and MoveToEnd throw. The random picks share DrawIndex, which relies on them to rule out a
 * count of zero first.
 */
#pragma once
// Small list and dictionary operations. A null list is passed as a null pointer; the reference
// forms are for lists that cannot be null.
#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Random.h"
#include "framework/collections/ArgumentErrors.h"
#include "framework/collections/IScrollView.h"

namespace VexilFramework::Util {

class ExtensionMethods {
public:
    static bool IsNullOrEmpty(const char* value) { return value == nullptr || *value == '\0'; }
    static bool IsNullOrEmpty(std::string_view value) { return value.empty(); }
    template <class List>
    requires requires(const List& list) { list.size(); }
    // Pointers have no size() member, so the constraint sends them to the pointer overload below.
    static bool IsNullOrEmpty(const List& value) { return value.size() == 0; }
    template <class List>
    requires requires(const List& list) { list.size(); }
    static bool IsNullOrEmpty(const List* value) { return value == nullptr || value->size() == 0; }

    template <class T>
    static T PopFront(std::vector<T>* list) {
        // A T{} result can also be a stored element, so callers that must tell the two apart check
        // for emptiness first.
        if (list == nullptr || list->empty())
            return T{};
        T front = std::move(list->front());
        // Shifts the remaining elements down, so the cost grows with the length; PopBack avoids
        // this.
        list->erase(list->begin());
        return front;
    }
    template <class T>
    static T PopFront(std::vector<T>& list) {
        return PopFront(&list);
    }

    template <class T>
    static T PopBack(std::vector<T>* list) {
        if (list == nullptr || list->empty())
            return T{};
        T back = std::move(list->back());
        list->pop_back();
        return back;
    }
    template <class T>
    static T PopBack(std::vector<T>& list) {
        return PopBack(&list);
    }

    // Fisher-Yates with a generator of its own, seeded afresh on every call.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::mt19937 generator{std::random_device{}()};
        size_t n = list.size();
        while (n > 1) {
            // k may equal n - 1, which leaves that element where it is. With four elements the
            // draws cover 0 to 3, then 0 to 2, then 0 to 1.
            size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(generator);
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // Drawn from the engine's shared random source.
    template <class T>
    static T GetRandomElement(const std::vector<T>* list) {
        if (list == nullptr || list->empty())
            throw ArgumentException("리스트가 비어 있습니다.");
        return (*list)[DrawIndex(list->size())];
    }
    template <class T>
    static T GetRandomElement(const std::vector<T>& list) {
        return GetRandomElement(&list);
    }
    template <class T, size_t N>
    static T GetRandomElement(const std::array<T, N>& array) {
        if (N == 0)
            throw ArgumentException("배열이 비어 있습니다.");
        return array[DrawIndex(N)];
    }

    // Moves the first occurrence of item; the count stays.
    template <class T>
    static void MoveToEnd(std::vector<T>* list, const T& item) {
        if (list == nullptr)
            throw ArgumentNullException("list");
        auto found = std::find(list->begin(), list->end(), item);
        if (found == list->end()) {
            throw ArgumentException("The item does not exist in the list.", "item");
        }
        // Copied before the erase because item may refer to an element of this same list. Moving A
        // in A, B, A, C gives B, A, C, A.
        T moved = item;
        list->erase(found);
        list->push_back(std::move(moved));
    }
    template <class T>
    static void MoveToEnd(std::vector<T>& list, const T& item) {
        MoveToEnd(&list, item);
    }

    // Without order checking both lists are sorted in place and stay sorted. Elements without
    // an order can only be compared in order; asking otherwise is an error.
    template <class T>
    static bool DeepEquals(std::vector<T>& list1, std::vector<T>& list2, bool isCheckOrder) {
        // Lists of unequal length return here unsorted, and the comparison at the end relies on
        // equal lengths because it takes no end for list2.
        if (list1.size() != list2.size())
            return false;
        if (!isCheckOrder) {
            // Decided at compile time, so a T without ordering operators still compiles and throws
            // only when lists of equal length are compared without order.
            if constexpr (std::totally_ordered<T>) {
                std::sort(list1.begin(), list1.end());
                std::sort(list2.begin(), list2.end());
            } else {
                throw std::logic_error("DeepEquals: the elements have no order to sort them by");
            }
        }
        // Duplicates count: 1, 1, 2 and 1, 2, 2 differ even after sorting.
        return std::equal(list1.begin(), list1.end(), list2.begin());
    }

    static std::string ToCommaString(const std::vector<int32_t>& list);

    // Replaces the first element the predicate accepts, or appends when it accepts none.
    template <class T, class Predicate>
    static void AddOrReplace(std::vector<T>& list, const T& item, Predicate&& predicate) {
        auto found = std::find_if(list.begin(), list.end(), predicate);
        if (found == list.end()) {
            list.push_back(item);
        } else {
            *found = item;
        }
    }

    // Rebuilds the layout before reading positions; an invalid index is logged and leaves the
    // scroll position unset. With content 1000 high, a viewport of 400 and a child at y -500 of
    // height 100, the position is 1 - 450 / 600 = 0.25, or 0.75 when isReverse is set.
    static void ScrollToIndex(IScrollView& scrollRect, int index, bool isReverse);

    template <class Dictionary, class TKey, class TValue>
    static void Upsert(Dictionary& dictionary, const TKey& key, const TValue& value) {
        dictionary.insert_or_assign(key, value);
    }

    template <class Sequence, class Action>
    static void ForEach(const Sequence& sequence, Action&& action) {
        // Iterators stay live across the calls, so the action must not add to or remove from a
        // vector passed here.
        for (const auto& element : sequence)
            action(element);
    }

private:
    static size_t DrawIndex(size_t count) {
        return static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(count)));
    }
};

}  // namespace VexilFramework::Util
