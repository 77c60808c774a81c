/*
 * Collects event parameters as texts, in order, inside builders that are reused through a pool.
 * The typed Add overloads turn their value into text and end in the string overload, which alone
 * touches the list. A builder goes from Get through Reset to its user, who fills it, may take the
 * parameters out, and then calls Release, which pushes it back. After Release the builder may be
 * handed to someone else, so its user must not keep writing to it. The pool is one static stack
 * without a lock.
 */
#include "services/growthlog/GrowthEventParmsBuilder.h"

#include <algorithm>
#include <charconv>

#include "engine/core/StaticReset.h"
#include "engine/platform/Clock.h"

namespace VexilFramework::Analytics {
namespace {

template <class T>
std::string Join(const std::vector<T>& values, std::string (*text)(const T&)) {
    // The comma goes before each element but the first: 3, 5, 8 give "3,5,8", and an empty list
    // gives empty text. Elements are not escaped, so a comma inside a text looks like a separator.
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += ',';
        out += text(values[i]);
    }
    return out;
}

template <class T>
std::string Shortest(T value) {
    char buffer[64];
    // to_chars writes no terminating zero, so the text is cut at the returned end pointer.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::shared_ptr<GrowthEventParmsBuilder> GrowthEventParmsBuilder::Create() {
    auto builder = GrowthEventParamsBuilderPool::Get();
    // Added first, so it heads the list; a later Add of the same key changes its text but not its
    // place.
    builder->Add("CreatedTime", Engine::Clock::Now());
    return builder;
}

std::string GrowthEventParmsBuilder::FormatDateTime(DateTime value) {
    using namespace std::chrono;
    // floor rounds towards the past, so even a time before 1970 gives a time of day from 0 up to
    // 24 hours, never a negative one.
    auto day = floor<days>(value);
    year_month_day date(day);
    hh_mm_ss time(floor<seconds>(value - day));
    // "MM/dd/yyyy HH:mm:ss", digit by digit: every record makes one.
    std::string text = "00/00/0000 00:00:00";
    // Writes digits from right to left over the zeros of the template: 7 with width 2 puts '7' in
    // the second place and '0' in the first. Digits beyond the width are lost.
    auto put = [&](size_t at, int number, int width) {
        for (int i = width - 1; i >= 0; --i, number /= 10)
            text[at + static_cast<size_t>(i)] = static_cast<char>('0' + number % 10);
    };
    put(0, static_cast<int>(static_cast<unsigned>(date.month())), 2);
    put(3, static_cast<int>(static_cast<unsigned>(date.day())), 2);
    // The year is held to 0 to 9999 because only four places are reserved, and a negative number
    // would not give digit characters.
    put(6, std::clamp(static_cast<int>(date.year()), 0, 9999), 4);
    put(11, static_cast<int>(time.hours().count()), 2);
    put(14, static_cast<int>(time.minutes().count()), 2);
    put(17, static_cast<int>(time.seconds().count()), 2);
    return text;
}

std::string GrowthEventParmsBuilder::FormatNumber(double value) {
    return Shortest(value);
}

// Kept apart from the double version because widening changes the shortest text: 0.1f gives "0.1",
// but as a double it would give "0.10000000149011612".
std::string GrowthEventParmsBuilder::FormatNumber(float value) {
    return Shortest(value);
}

// A linear search keeps the order of first insertion, which a hash map would not.
GrowthEventParmsBuilder& GrowthEventParmsBuilder::Add(const std::string& key,
                                                      const std::string& value) {
    for (auto& entry : _params) {
        if (entry.first == key) {
            entry.second = value;
            return *this;
        }
    }
    _params.emplace_back(key, value);
    return *this;
}

GrowthEventParmsBuilder& GrowthEventParmsBuilder::Add(const std::string& key, DateTime value) {
    return Add(key, FormatDateTime(value));
}

// Without this overload a string literal would choose the bool one, since pointer to bool is a
// built-in conversion and beats building a std::string. A null pointer becomes empty text.
GrowthEventParmsBuilder& GrowthEventParmsBuilder::Add(const std::string& key, const char* value) {
    return Add(key, std::string(value == nullptr ? "" : value));
}

GrowthEventParmsBuilder& GrowthEventParmsBuilder::Add(const std::string& key, int value) {
    return Add(key, std::to_string(value));
}

GrowthEventParmsBuilder& GrowthEventParmsBuilder::Add(const std::string& key, float value) {
    return Add(key, FormatNumber(value));
}

GrowthEventParmsBuilder& GrowthEventParmsBuilder::Add(const std::string& key, double value) {
    return Add(key, FormatNumber(value));
}

GrowthEventParmsBuilder& GrowthEventParmsBuilder::Add(const std::string& key, bool value) {
    return Add(key, std::string(value ? "true" : "false"));
}

GrowthEventParmsBuilder& GrowthEventParmsBuilder::Add(const std::string& key,
                                                      const std::vector<int>& values) {
    return Add(key, Join<int>(values, [](const int& v) { return std::to_string(v); }));
}

GrowthEventParmsBuilder& GrowthEventParmsBuilder::Add(const std::string& key,
                                                      const std::vector<std::string>& values) {
    return Add(key, Join<std::string>(values, [](const std::string& v) { return v; }));
}

GrowthEventParmsBuilder& GrowthEventParmsBuilder::Add(const std::string& key,
                                                      const std::vector<float>& values) {
    return Add(key, Join<float>(values, [](const float& v) { return FormatNumber(v); }));
}

void GrowthEventParmsBuilder::Release() {
    if (_released)
        return;
    _params.clear();
    // Set before the builder enters the pool, so a second Release cannot push it twice and let two
    // users share one builder.
    _released = true;
    // shared_from_this needs an existing shared owner, which holds because Get makes builders with
    // make_shared.
    GrowthEventParamsBuilderPool::Return(shared_from_this());
}

GrowthEventParams GrowthEventParmsBuilder::TakeDictionary() {
    GrowthEventParams params = std::move(_params);
    // A moved-from vector has no promised content, so the clear is what makes the builder surely
    // empty.
    _params.clear();
    return params;
}

void GrowthEventParmsBuilder::Reset() {
    _params.clear();
    _released = false;
}

std::stack<std::shared_ptr<GrowthEventParmsBuilder>>& GrowthEventParamsBuilderPool::Pool() {
    static std::stack<std::shared_ptr<GrowthEventParmsBuilder>> pool;
    return pool;
}

std::shared_ptr<GrowthEventParmsBuilder> GrowthEventParamsBuilderPool::Get() {
    auto& pool = Pool();
    std::shared_ptr<GrowthEventParmsBuilder> builder;
    if (pool.empty()) {
        builder = std::make_shared<GrowthEventParmsBuilder>();
    } else {
        // The builder released last is reused first; moving it out before the pop leaves the
        // caller as the holder of that reference.
        builder = std::move(pool.top());
        pool.pop();
    }
    // Clears the released flag too; without this the next Release of a reused builder would return
    // early and never pool it.
    builder->Reset();
    return builder;
}

void GrowthEventParamsBuilderPool::Return(std::shared_ptr<GrowthEventParmsBuilder> builder) {
    // The hook drops the pool's references on a static reset; a builder still held elsewhere lives
    // on until its holder lets go.
    Engine::StaticReset::Register("VexilFramework::Analytics::GrowthEventParamsBuilderPool", [] {
        auto& pool = Pool();
        while (!pool.empty())
            pool.pop();
    });
    Pool().push(std::move(builder));
}

size_t GrowthEventParamsBuilderPool::Size() {
    return Pool().size();
}

}  // namespace VexilFramework::Analytics
