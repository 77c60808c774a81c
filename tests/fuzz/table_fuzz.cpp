// Arbitrary bytes as the unit table's asset. Malformed text and broken gzip
// streams are the two failures the loader raises to its caller; anything
// else escaping, or any crash, is a fault.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Gzip.h"
#include "framework/data/BytesController.h"
#include "framework/data/DataContainer.h"
#include "framework/data/TableText.h"
#include "framework/data/rows/UnitData.h"

namespace {

// The key of the encrypted seeds in corpus/table_fuzz.
const std::vector<uint8_t> FUZZ_KEY = {0x3c, 0x91, 0x0e, 0x5a, 0xd7, 0x22, 0x48, 0xb6,
                                       0x7f, 0x13, 0xa0, 0x6c, 0xe9, 0x54, 0x8d, 0x01};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool prepared = [] {
        Engine::Log::SetConsoleEnabled(false);
        Vexil::Util::DataControl::BytesController::SetKeyForTests(FUZZ_KEY);
        return true;
    }();
    (void)prepared;
    std::vector<uint8_t> bytes(data, data + size);
    try {
        Vexil::Util::DataControl::DataContainer<int32_t, Vexil::Mendro::UnitData>::LoadData(bytes);
    } catch (const Vexil::Util::DataControl::TableText::TableTextError&) {
    } catch (const Engine::Gzip::GzipError&) {
    }
    return 0;
}
