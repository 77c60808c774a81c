#pragma once
// Builds a record's parameters, a map of texts in the order their keys were
// first added. Builders are pooled: Create takes one from the pool with
// "CreatedTime" already set, and Release hands it back once.
#include <chrono>
#include <memory>
#include <sstream>
#include <stack>
#include <string>
#include <utility>
#include <vector>

namespace VexilFramework::Analytics {

// Keys in the order they were first added; a second Add of a key replaces
// its text in place.
using GrowthEventParams = std::vector<std::pair<std::string, std::string>>;

class GrowthEventParmsBuilder : public std::enable_shared_from_this<GrowthEventParmsBuilder> {
public:
    using DateTime = std::chrono::system_clock::time_point;

    static std::shared_ptr<GrowthEventParmsBuilder> Create();

    // "MM/dd/yyyy HH:mm:ss" of the time as given.
    GrowthEventParmsBuilder& Add(const std::string& key, DateTime value);
    GrowthEventParmsBuilder& Add(const std::string& key, const std::string& value);
    GrowthEventParmsBuilder& Add(const std::string& key, const char* value);
    GrowthEventParmsBuilder& Add(const std::string& key, int value);
    // The shortest text that reads back as the same number.
    GrowthEventParmsBuilder& Add(const std::string& key, float value);
    GrowthEventParmsBuilder& Add(const std::string& key, double value);
    GrowthEventParmsBuilder& Add(const std::string& key, bool value);
    // The elements' texts joined by commas.
    GrowthEventParmsBuilder& Add(const std::string& key, const std::vector<int>& values);
    GrowthEventParmsBuilder& Add(const std::string& key, const std::vector<std::string>& values);
    GrowthEventParmsBuilder& Add(const std::string& key, const std::vector<float>& values);
    // Any printable object by its text form; none gives the empty text.
    template <class T>
    GrowthEventParmsBuilder& AddObject(const std::string& key, const T* object) {
        if (object == nullptr)
            return Add(key, std::string());
        std::ostringstream text;
        text << *object;
        return Add(key, text.str());
    }

    const GrowthEventParams& GetDictionary() const { return _params; }
    // The parameters, leaving the builder empty: a record takes them just
    // before the builder is released, which would clear them anyway.
    GrowthEventParams TakeDictionary();
    bool IsReleased() const { return _released; }
    // The first call clears the parameters and returns the builder to the
    // pool; later calls do nothing.
    void Release();
    // For the pool only.
    void Reset();

    static std::string FormatDateTime(DateTime value);
    static std::string FormatNumber(double value);
    static std::string FormatNumber(float value);

private:
    GrowthEventParams _params;
    bool _released = false;
};

class GrowthEventParamsBuilderPool {
public:
    // A released builder, or a new one; either way empty and not released.
    static std::shared_ptr<GrowthEventParmsBuilder> Get();
    static void Return(std::shared_ptr<GrowthEventParmsBuilder> builder);
    static size_t Size();

private:
    static std::stack<std::shared_ptr<GrowthEventParmsBuilder>>& Pool();
};

}  // namespace VexilFramework::Analytics
