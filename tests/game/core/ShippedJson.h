#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/core/ContentReader.h"

namespace game {

// A shipped content file as a tree a test can edit, after checking that the
// content reader takes the file as it is.
inline nlohmann::json ShippedJson(const std::string& path) {
    std::string error;
    EXPECT_TRUE(ContentReader::ParseFile(path, error)) << error;
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace game
