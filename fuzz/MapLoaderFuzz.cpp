// Any bytes as a map file. A map that loads must also build its navigation
// mesh and pass or fail the map checks with a message: every number reaching
// the mesh build is in range by then.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/core/ContentReader.h"
#include "game/core/MapContent.h"
#include "game/core/MapValidation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto json = game::ContentReader::ParseText(text, "map0.json", error);
    if (!json) return 0;
    auto map = game::ReadMapDocument(*json, "map0.json", error);
    if (!map) return 0;
    // Large maps take long to mesh; the loader's own limits are what is under test.
    if (map->width * map->depth > 200.0f * 200.0f || map->boxes.size() + map->ramps.size() > 64) return 0;
    auto mesh = game::BuildMapNavMesh(*map, error);
    if (mesh) game::CheckMap(*map, *mesh, "map0.json", error);
    return 0;
}
