#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hq {

// One picture of a pack: its name (the file name up to its first ".") and where it is.
// The built-in pictures have no file; the program draws them (BuiltIn is their index).
struct TAvatar {
    std::string Name;
    std::string File;
    int BuiltIn = -1;
};

// A set of pictures: the built-in one, or a sub-folder of the "Avatars" folder.
struct TAvPack {
    std::vector<TAvatar> Avatars;
    std::string Name;
    std::string Author;
    std::string Key; // in tags, filters and the game's ExportPacks
};
using TAvPackList = std::vector<TAvPack>;

inline constexpr std::string_view BuiltInPackKey = "bin";
inline constexpr int BuiltInAvatarCount = 3;

// "Built-In" [bin] by Tobrin, with builtin1..builtin3.
TAvPack BuiltInPack();
// The first line of "pack.nfo": Name + " [" + Key + "] by " + Author; a line without " ["
// only renames the pack.
void ReadPackInfo(std::string_view line, TAvPack& pack);
// Pictures are PNG or BMP files, whatever the case of the extension.
bool IsAvatarFile(std::string_view fileName);
std::string AvatarNameOf(std::string_view fileName);
// The built-in pack, then one pack per sub-folder of folder. Folders and files are taken
// in name order, so that every machine lists them alike. A missing folder gives only the
// built-in pack; a folder without pictures gives a pack without avatars.
TAvPackList LoadAvatarPacks(const std::string& folder);

const TAvPack* FindPack(const TAvPackList& packs, std::string_view key);
// The first avatar of that name in the first pack of that key; none when either is missing.
const TAvatar* FindAvatarImage(const TAvPackList& packs, std::string_view key,
                               std::string_view name);

} // namespace hq
