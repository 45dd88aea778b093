#pragma once
#include <vector>

#include "game/core/ContentReader.h"
#include "game/core/MenuRecords.h"

namespace game {

// Reads the "companions" array of companions.json: each index equals its
// position (it is also the companion's template in the gameplay scene),
// names (ownership keys) are unique, bars are fractions, and the companion a
// new player owns is in it.
void ReadCompanionTable(ContentReader::Object& root, std::vector<Campanion>& out);

}  // namespace game
