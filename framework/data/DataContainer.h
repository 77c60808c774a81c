#pragma once
// The static storage of one table: one container per (ID type, row class).
// A table normally holds one row per ID; a repeated ID switches it to grouped
// mode, in which its rows are read by group only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/StaticReset.h"
#include "framework/data/BaseDatatable.h"
#include "framework/data/InsertionOrderedMap.h"

namespace Vexil::Util::DataControl {

template <typename TData>
using RowPtr = std::shared_ptr<const TData>;

template <typename TData>
using RowList = std::vector<RowPtr<TData>>;

template <typename TData>
concept IntIdRow = std::is_base_of_v<BaseDatatable, TData>;

template <typename TData>
concept StringIdRow = std::is_base_of_v<BaseDatatableStringID, TData>;

template <typename TKey, typename TData>
requires(std::is_same_v<TKey, int32_t>&& IntIdRow<TData>) ||
    (std::is_same_v<TKey, std::string> && StringIdRow<TData>)class DataContainer {
public:
    using Map = InsertionOrderedMap<TKey, RowPtr<TData>>;
    using MultMap = InsertionOrderedMap<TKey, RowList<TData>>;

    // Replaces the table's content with the rows of the asset (encrypted or
    // plain). Logs and keeps what was stored for a table text of the wrong
    // shape; throws for text that is not JSON and for a broken gzip stream.
    // Defined in DataContainerLoad.h.
    static void LoadData(const std::vector<uint8_t>& bytesData);

    static const Map& DataMap() { return GetState().dataMap; }
    static const RowList<TData>& DataList() { return GetState().dataList; }
    static const MultMap& DataMultMap() { return GetState().dataMultMap; }
    static bool IsDataMultMap() { return GetState().isDataMultMap; }

    // Stores rows in order, switching to grouped mode at the first repeat.
    static void Add(RowPtr<TData> row) {
        State& state = GetState();
        if (!state.isDataMultMap && state.dataMap.Contains(row->ID))
            EnterGroupedMode(state);
        if (state.isDataMultMap) {
            state.dataMultMap.GetOrAdd(row->ID).push_back(row);
        } else {
            state.dataMap.TryAdd(row->ID, row);
        }
        state.dataList.push_back(std::move(row));
    }

    static void Clear() {
        State& state = GetState();
        state.dataMap.Clear();
        state.dataList.clear();
        state.dataMultMap.Clear();
        state.isDataMultMap = false;
    }

    static void Reset() { Clear(); }

private:
    struct State {
        Map dataMap;
        RowList<TData> dataList;
        MultMap dataMultMap;
        bool isDataMultMap = false;
        bool resetRegistered = false;
    };

    static State& GetState() {
        static State state;
        if (!state.resetRegistered) {
            state.resetRegistered = true;
            Engine::StaticReset::Register(std::string("Vexil::Util::DataControl::DataContainer<") +
                                              typeid(TData).name() + ">",
                                          [] {
                                              Clear();
                                              GetState().resetRegistered = false;
                                          });
        }
        return state;
    }

    static void EnterGroupedMode(State& state) {
        state.isDataMultMap = true;
        state.dataMap.Clear();
        for (const auto& earlier : state.dataList) {
            state.dataMultMap.GetOrAdd(earlier->ID).push_back(earlier);
        }
    }
};

}  // namespace Vexil::Util::DataControl
