// Stored progress records: any text read back as "Levels" or "GetMatter" must yield a usable
// record (45 nodes 1..45 in order, node 1 open), never crash, and survive a write and read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/state/progress_repair.h"
#include "core/state/progression_tables.h"

using namespace rumbler;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ProgressionTables tables = ProgressionTables::Standard();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const CheckedRecord<Levels> levels = CheckLevels(text, tables.openLevelList);
    if (levels.record.levels.size() != size_t(kMapNodeCount)) std::abort();
    for (int id = 1; id <= kMapNodeCount; ++id)
        if (levels.record.levels[size_t(id - 1)].id != id) std::abort();
    if (levels.repaired && !levels.record.levels.front().isOpen) std::abort();
    const CheckedRecord<Levels> again = CheckLevels(WriteRecord(levels.record), tables.openLevelList);
    if (again.repaired || WriteRecord(again.record) != WriteRecord(levels.record)) std::abort();

    const CheckedRecord<GetMatters> matters = CheckMatters(text);
    const CheckedRecord<GetMatters> mattersAgain = CheckMatters(WriteRecord(matters.record));
    if (mattersAgain.repaired || WriteRecord(mattersAgain.record) != WriteRecord(matters.record)) std::abort();

    (void)ReadRecord<Levels>(text);
    return 0;
}
