/*
 * Chooses the program's home folder and fills it. ResolveProgramDir only works out a path, from
 * the option, then HEXQUIRE_HOME, then a default; PrepareHome creates the folder and writes the
 * shipped files that are not there yet.
 */
#include "settings/Home.h"

#include "settings/ShippedFiles.h"
#include "text/TextFile.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace hq {

static std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the next choice is tried.
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

static fs::path DefaultHome() {
    // Relative values of XDG_DATA_HOME are invalid and to be ignored.
    if (const auto xdg = Env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / "hexquire";
    if (const auto home = Env("HOME")) return fs::path(*home) / ".local" / "share" / "hexquire";
    return fs::current_path() / "hexquire";
}

std::string ResolveProgramDir(const std::optional<std::string>& homeOption) {
    fs::path dir;
    if (homeOption && !homeOption->empty())
        dir = *homeOption;
    else if (const auto env = Env("HEXQUIRE_HOME"))
        dir = *env;
    else
        dir = DefaultHome();
    // Absolute, so that report paths chosen in file dialogs compare with game folders.
    std::string result = fs::absolute(dir).lexically_normal().string();
    // Other code appends file names directly: "/srv/hq" becomes "/srv/hq/", and a slash already
    // there is not doubled.
    if (result.empty() || result.back() != '/') result += '/';
    return result;
}

void PrepareHome(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) throw EFileError("Cannot create folder \"" + dir + "\". " + ec.message());
    for (const auto& file : ShippedFiles()) {
        const fs::path target = fs::path(dir) / fs::path(file.Path);
        // Existing files keep their contents. The link itself is tested, so even a dangling one
        // counts as present.
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        // Also resets ec, where the test of a missing target may have left an error.
        fs::create_directories(target.parent_path(), ec);
        if (ec)
            throw EFileError("Cannot create folder \"" + target.parent_path().string() + "\". " +
                             ec.message());
        SaveFile(target.string(), std::string(file.Contents));
    }
}

} // namespace hq
