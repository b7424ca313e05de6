#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace hq {

// A file of the repository's data folder, built into the program.
struct TShippedFile {
    std::string_view Path;     // relative to the data folder, "/"-separated
    std::string_view Contents; // the file's bytes, exactly
};

// Every shipped file, sorted by path.
const std::vector<TShippedFile>& ShippedFiles();
std::optional<std::string_view> ShippedFile(std::string_view relativePath);

} // namespace hq
