/*
 * Builds the list of avatar packs from a folder tree and finds packs and avatars in it by key and
 * name. Only file names and the first line of each pack's info file are read here; the pictures
 * themselves are not opened. The order of the list matters, because the lookups return the first
 * match.
 */
#include "avatars/AvatarPacks.h"

#include "text/MyStrings.h"
#include "text/TextFile.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace hq {

TAvPack BuiltInPack() {
    TAvPack pack;
    pack.Name = "Built-In";
    pack.Key = std::string(BuiltInPackKey);
    pack.Author = "Tobrin";
    // Names count from 1 and indexes from 0: "builtin1" has index 0.
    for (int i = 0; i < BuiltInAvatarCount; ++i)
        pack.Avatars.push_back({"builtin" + std::to_string(i + 1), {}, i});
    return pack;
}

void ReadPackInfo(std::string_view line, TAvPack& pack) {
    TTrace t(line);
    pack.Name = t.Before(" [");
    // Returning here leaves Key as the caller set it, which in LoadAvatarPacks is the folder name.
    if (t.Ends()) return;
    pack.Key = t.Before("] by ");
    if (!t.Ends()) pack.Author = t.Rest();
}

// The last dot counts here but the first one in AvatarNameOf: "elf.old.PNG" is a picture file, and
// its avatar is called "elf".
bool IsAvatarFile(std::string_view fileName) {
    const size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return false;
    std::string ext(fileName.substr(dot + 1));
    // The unsigned char parameter matters, as tolower is undefined for negative char values.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == "bmp" || ext == "png";
}

std::string AvatarNameOf(std::string_view fileName) {
    return std::string(fileName.substr(0, fileName.find('.')));
}

// A folder that cannot be opened gives an empty list, and an error midway ends the walk with what
// was gathered. An entry whose type cannot be told counts as a file, without stopping the walk.
static std::vector<fs::path> SortedEntries(const fs::path& dir, bool folders) {
    std::vector<fs::path> entries;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (it->is_directory(typeEc) == folders) entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

TAvPackList LoadAvatarPacks(const std::string& folder) {
    TAvPackList packs;
    packs.push_back(BuiltInPack());
    for (const fs::path& dir : SortedEntries(folder, true)) {
        TAvPack pack;
        // The folder name serves as both name and key until the info line overrides them.
        pack.Name = pack.Key = dir.filename().string();
        if (const auto lines = LoadLines((dir / "pack.nfo").string()); lines && !lines->empty())
            ReadPackInfo((*lines)[0], pack);
        for (const fs::path& file : SortedEntries(dir, false)) {
            const std::string name = file.filename().string();
            if (IsAvatarFile(name)) pack.Avatars.push_back({AvatarNameOf(name), file.string(), -1});
        }
        packs.push_back(std::move(pack));
    }
    return packs;
}

// The built-in pack comes first in a loaded list, so it wins over a folder pack with the same key.
// The pointer is good only while the list is unchanged.
const TAvPack* FindPack(const TAvPackList& packs, std::string_view key) {
    for (const TAvPack& p : packs)
        if (p.Key == key) return &p;
    return nullptr;
}

const TAvatar* FindAvatarImage(const TAvPackList& packs, std::string_view key,
                               std::string_view name) {
    const TAvPack* pack = FindPack(packs, key);
    if (!pack) return nullptr;
    for (const TAvatar& a : pack->Avatars)
        if (a.Name == name) return &a;
    return nullptr;
}

} // namespace hq
