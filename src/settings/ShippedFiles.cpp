/*
 * Finds a shipped file by its exact path; an unknown path gives nullopt.
 */
#include "settings/ShippedFiles.h"

namespace hq {

std::optional<std::string_view> ShippedFile(std::string_view relativePath) {
    for (const auto& f : ShippedFiles())
        if (f.Path == relativePath) return f.Contents;
    return std::nullopt;
}

} // namespace hq
