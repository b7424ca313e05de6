#pragma once

#include "repgen/Rng.h"

#include <string>

namespace hq::repgen {

// Made-up names from syllables. None of them contains a character the report grammar
// uses as a delimiter ("(", ")", ",", ".", ";", ":", "[", "]", "!"), and no word ends in
// "in", so that no name holds "in " (battle lines find their region after the first "in ").

std::string MakeWord(TRng& rng, int minSyllables, int maxSyllables); // capitalised
std::string MakeProvinceName(TRng& rng);                             // at most 16 characters
std::string MakeSeaName(TRng& rng);                                  // "Xxx Sea", at most 16
std::string MakeTownName(TRng& rng);
std::string MakeFactionName(TRng& rng);
std::string MakeDescription(TRng& rng); // a sentence without its final period

} // namespace hq::repgen
