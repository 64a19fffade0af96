// Fuzz target: the save file. Whatever "databox.json" holds, the store must load (or keep
// the file aside as damaged and start from the defaults), its next save must be a file
// that decodes to the whole table, and a second start must read back the same table.
#include <nlohmann/json.hpp>

#include "base/damaged_file.h"
#include "core/engine.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/targets.h"
#include "libs/databox.h"

namespace zub_fuzz {

int save(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path dir = scratchDir("save");
    emptyDir(dir);
    const std::filesystem::path file = dir / "databox.json";
    writeBytes(file, data, size);

    eng::EngineConfig config;
    config.resourceRoot = dir;
    config.documentsDir = dir;
    config.echoConsole = false;
    eng::Engine engine(config);

    zub::Databox first;
    first.call(zub::storeDefaults());
    if (!first.has("M1")) fail("the default \"M1\" is missing after a start");
    first.set("M2", 7);
    const zub::JsonFileRead written = zub::readJsonObjectFile(file);
    if (!written.object) fail("the save after an assignment does not decode to a table");
    if (!written.object->contains("M2") || (*written.object)["M2"] != 7) fail("the assignment is not in the file");

    zub::Databox second;
    second.call(zub::storeDefaults());
    if (second.tableJson() != first.tableJson()) fail("a second start reads another table than the first wrote");
    return 0;
}

}  // namespace zub_fuzz
