/*
 * Builds names and short descriptions by picking entries from fixed tables with the caller's
 * generator. MakeWord joins syllables until the result fits its length and ending rules, and the
 * province, sea, town and faction names are built around it. Nothing is stored between calls, so a
 * result depends on the generator's state alone, and a changed table or an added draw changes the
 * names that follow.
 */
#include "repgen/Names.h"

#include <cctype>

namespace hq::repgen {

namespace {

// The two empty onsets let a syllable begin with its vowel.
const char* const Onsets[] = {"b",  "br", "c", "d",  "dr", "f",  "g", "gr", "h",  "k",
                              "kh", "l",  "m", "n",  "p",  "r",  "s", "st", "t",  "th",
                              "v",  "w",  "z", "sk", "j",  "tr", "",  "",   "bl", "fr"};
const char* const Vowels[] = {"a", "e", "i", "o", "u", "a", "e", "o", "ae", "ia", "ou", "y", "ei"};
const char* const Codas[] = {"", "", "", "n", "r", "l", "s", "th", "nd", "rk", "m", "x", "sh"};

const char* const TownTails[] = {"", "", "", "ford", "holm", "wick", "stead", "moor", "gate"};

const char* const Adjectives[] = {"Amber",  "Silent", "Grey",   "Red",    "Hidden",  "Old",
                                  "Bright", "Hollow", "Golden", "Copper", "Seventh", "Ashen"};
const char* const Bodies[] = {"Company", "Circle",  "League", "Hand",    "Council", "Host",
                              "Beacons", "Compact", "Banner", "Wardens", "Oath",    "Guild"};

const char* const Openings[] = {"Mud on their boots",          "They keep to the high roads",
                                "Sworn to an old river",       "Quick to laugh and slow to pay",
                                "They carry a green standard", "Smoke follows them",
                                "Each wears a copper ring",    "Tired but well fed",
                                "They sing at night",          "A patient lot with long knives"};
const char* const Endings[] = {"",
                               "",
                               "",
                               " and rarely speak",
                               " and never sleep late",
                               " through all weathers",
                               " like their fathers",
                               " for a price"};

std::string Capitalise(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

} // namespace

// Rejected words are simply drawn again from the same generator, so the number of draws varies.
// The syllable range must allow a word of 3 to 9 letters: with 0 to 0 the loop would not end.
std::string MakeWord(TRng& rng, int minSyllables, int maxSyllables) {
    for (;;) {
        std::string w;
        int n = rng.Range(minSyllables, maxSyllables);
        for (int i = 0; i < n; ++i) {
            w += rng.Pick(Onsets);
            w += rng.Pick(Vowels);
            // The last syllable gets a coda pick every time, though the pick may be empty; earlier
            // ones get it in 30% of cases.
            if (i == n - 1 || rng.Percent(30)) w += rng.Pick(Codas);
        }
        // "k" + "i" + "n" gives "kin", which is long enough but refused for its ending.
        bool endsIn = w.size() >= 2 && w.compare(w.size() - 2, 2, "in") == 0;
        if (w.size() >= 3 && w.size() <= 9 && !endsIn) return Capitalise(w);
    }
}

std::string MakeProvinceName(TRng& rng) {
    return MakeWord(rng, 2, 3);
}

std::string MakeSeaName(TRng& rng) {
    std::string word = MakeWord(rng, 2, 2);
    return word + (rng.Percent(50) ? " Sea" : " Ocean");
}

std::string MakeTownName(TRng& rng) {
    std::string w = MakeWord(rng, 1, 2);
    std::string tail = rng.Pick(TownTails);
    // A word of 8 letters keeps "ford" (12 in all), while one of 9 loses it and stands alone.
    if (w.size() + tail.size() > 12) tail.clear();
    return w + tail;
}

std::string MakeFactionName(TRng& rng) {
    // One draw per statement: the order in which operands of "+" or the arguments of a call
    // are evaluated differs between compilers, and so would the names.
    std::string first, second;
    // The shapes are "Amber Company", "Circle of" a word, and "The", a word and "Host".
    switch (rng.Below(3)) {
    case 0:
        first = rng.Pick(Adjectives);
        second = rng.Pick(Bodies);
        return first + " " + second;
    case 1:
        first = rng.Pick(Bodies);
        second = MakeWord(rng, 2, 3);
        return first + " of " + second;
    default:
        first = MakeWord(rng, 2, 2);
        second = rng.Pick(Bodies);
        return "The " + first + " " + second;
    }
}

std::string MakeDescription(TRng& rng) {
    std::string opening = rng.Pick(Openings);
    return opening + rng.Pick(Endings);
}

} // namespace hq::repgen
