/*
 * Chooses at compile time the container whose key type fits the row's ID base; a lookup with the
 * other key type compiles but ends on the miss path. A table in normal mode answers Find and
 * FindAll from DataMap, and one in grouped mode answers the group lookups from DataMultMap. Asking
 * in the wrong mode logs an error and gives a default row or an empty collection. Group lookups
 * return references into the container, so these must not be kept across a load or a clear,
 * whereas Find and FindAll hand out shared pointers that keep their rows alive.
 */
#pragma once
// Lookups over the loaded table of one row class. Find never returns null: a
// missing ID is logged and yields a fresh default row that is not stored.
// Every line goes to the engine log directly.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "framework/data/DataContainer.h"

namespace Vexil::Util::DataControl {

template <typename TData>
class GetData {
public:
    using Row = RowPtr<TData>;

    // In grouped mode DataMap is empty, so the lookup logs the multiple-ID error and then falls
    // through to the default row. ignoreCheckId silences the not-found line but not the
    // multiple-ID one.
    static Row Find(int32_t id, bool ignoreCheckId = false) {
        if constexpr (IntIdRow<TData>) {
            using Container = DataContainer<int32_t, TData>;
            if (Container::IsDataMultMap())
                LogMultipleIds();
            if (const Row* row = Container::DataMap().Find(id))
                return *row;
        }
        if (!ignoreCheckId)
            LogNotFound(std::to_string(id));
        // Each miss builds a new object, so a caller cannot detect a miss by comparing with null;
        // IsExistData answers that for int IDs.
        return std::make_shared<const TData>();
    }

    static Row Find(const std::string& id, bool ignoreCheckId = false) {
        if constexpr (StringIdRow<TData>) {
            using Container = DataContainer<std::string, TData>;
            if (Container::IsDataMultMap())
                LogMultipleIds();
            if (const Row* row = Container::DataMap().Find(id))
                return *row;
        }
        if (!ignoreCheckId)
            LogNotFound(id);
        return std::make_shared<const TData>();
    }

    // The pointer must refer to a null-terminated string and must not be null, because a
    // std::string is built from it.
    static Row Find(const char* id, bool ignoreCheckId = false) {
        return Find(std::string(id), ignoreCheckId);
    }

    // Every row in the order its ID was first added; empty in grouped mode.
    static RowList<TData> FindAll() {
        if (IsDataMultMap()) {
            Engine::Log::Error("This type has Multiple IDs. use FindIntIDGroupAll");
            return {};
        }
        // Copies the pointers, not the rows: callers may sort or trim this list without changing
        // the table.
        RowList<TData> rows;
        if constexpr (IntIdRow<TData>) {
            for (const auto& entry : DataContainer<int32_t, TData>::DataMap())
                rows.push_back(entry.second);
        } else if constexpr (StringIdRow<TData>) {
            for (const auto& entry : DataContainer<std::string, TData>::DataMap()) {
                rows.push_back(entry.second);
            }
        }
        return rows;
    }

    static const RowList<TData>& FindGroup(int32_t id, bool ignoreCheckId = false) {
        if constexpr (IntIdRow<TData>) {
            return Group<int32_t>(id, std::to_string(id), ignoreCheckId);
        } else {
            // A row without int IDs has no group under an int key, so this is reported as a table
            // that is not grouped, followed by the not-found line unless ignoreCheckId is set.
            return Missing(std::to_string(id), ignoreCheckId, true);
        }
    }

    static const RowList<TData>& FindGroup(const std::string& id, bool ignoreCheckId = false) {
        if constexpr (StringIdRow<TData>) {
            return Group<std::string>(id, id, ignoreCheckId);
        } else {
            return Missing(id, ignoreCheckId, true);
        }
    }

    static const InsertionOrderedMap<int32_t, RowList<TData>>& FindIntIDGroupAll() {
        if constexpr (IntIdRow<TData>) {
            using Container = DataContainer<int32_t, TData>;
            if (!Container::IsDataMultMap())
                LogNotMultipleAll();
            // In normal mode this is the container's own empty group map, returned after the error
            // is logged.
            return Container::DataMultMap();
        } else {
            LogNotMultipleAll();
            // Static because a reference is returned and must outlive the call.
            static const InsertionOrderedMap<int32_t, RowList<TData>> empty;
            return empty;
        }
    }

    static const InsertionOrderedMap<std::string, RowList<TData>>& FindStringIDGroupAll() {
        if constexpr (StringIdRow<TData>) {
            using Container = DataContainer<std::string, TData>;
            if (!Container::IsDataMultMap())
                LogNotMultipleAll();
            return Container::DataMultMap();
        } else {
            LogNotMultipleAll();
            static const InsertionOrderedMap<std::string, RowList<TData>> empty;
            return empty;
        }
    }

    static bool IsExistData(int32_t id) {
        if constexpr (IntIdRow<TData>) {
            using Container = DataContainer<int32_t, TData>;
            // Only one of the two maps holds rows at a time, depending on the mode, so both are
            // asked. Unlike Find, this logs nothing.
            return Container::DataMap().Contains(id) || Container::DataMultMap().Contains(id);
        } else {
            return false;
        }
    }

private:
    static bool IsDataMultMap() {
        if constexpr (IntIdRow<TData>) {
            return DataContainer<int32_t, TData>::IsDataMultMap();
        } else if constexpr (StringIdRow<TData>) {
            return DataContainer<std::string, TData>::IsDataMultMap();
        } else {
            return false;
        }
    }

    // Shared by both FindGroup overloads; idText is the ID as it appears in the log.
    template <typename TKey>
    static const RowList<TData>& Group(const TKey& id, const std::string& idText,
                                       bool ignoreCheckId) {
        using Container = DataContainer<TKey, TData>;
        bool grouped = Container::IsDataMultMap();
        if (grouped) {
            if (const RowList<TData>* rows = Container::DataMultMap().Find(id))
                return *rows;
        }
        // A grouped table that lacks the ID logs only the not-found line, while a table in normal
        // mode logs the wrong-mode error as well, even if the ID exists there.
        return Missing(idText, ignoreCheckId, !grouped);
    }

    static const RowList<TData>& Missing(const std::string& idText, bool ignoreCheckId,
                                         bool notGrouped) {
        // Using the wrong kind of lookup is logged even when ignoreCheckId is set.
        if (notGrouped)
            Engine::Log::Error("This type has not Multiple IDs. use Find");
        if (!ignoreCheckId)
            LogNotFound(idText);
        static const RowList<TData> empty;
        return empty;
    }

    static void LogMultipleIds() {
        Engine::Log::Error("This type has Multiple IDs. use FindGroup");
    }
    static void LogNotMultipleAll() {
        Engine::Log::Error("This type has not Multiple IDs. use FindAll");
    }
    static void LogNotFound(const std::string& idText) {
        Engine::Log::Error("Data not found for ID: " + idText);
    }
};

}  // namespace Vexil::Util::DataControl
