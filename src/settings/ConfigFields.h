#pragma once

// The keys of the settings files, each named once: one table per section drives its
// reading, its writing and the round-trip test. Only the settings and their tests use it.

#include "settings/Config.h"

#include <array>
#include <climits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace hq {

// Every number is brought into its range as it is read, so that nothing a settings file
// says can make later arithmetic on it overflow.
struct TRange {
    int Min = INT_MIN;
    int Max = INT_MAX;
    constexpr int Clamp(int v) const { return v < Min ? Min : v > Max ? Max : v; }
};

inline constexpr TRange PixelRange{0, 10000};       // lengths on screen: splitter, window size
inline constexpr TRange ScreenRange{-32768, 32767}; // a window's position, any monitor
inline constexpr TRange PageRange{0, 99};           // the page of a tab control
inline constexpr TRange ColorRange{0, 0xFFFFFF};    // red, green and blue bytes
inline constexpr TRange BitRange{0, 1};
inline constexpr TRange CoordRange{-65536, 65536}; // game coordinates, as the readers refuse beyond
inline constexpr TRange EdgeRange{0, 65536};       // the world's largest x or y
inline constexpr TRange AmountRange{0, 1000000};   // men in a unit

enum class TFieldKind { Int, Flag, Point, Str, IntList, StrList };

// One key of a section S. Range bounds each number of an Int, Point or IntList field
// (0..1 for flags); Count is how many numbers an IntList holds.
template <class S> struct TField {
    std::string_view Key;
    TFieldKind Kind;
    TRange Range;
    int Count = 1;
    void (*Read)(const TIniReader& ini, const TField& field, S& section);
    std::string (*Write)(const TField& field, const S& section);
};

namespace fields {

template <auto M> struct TMember;
template <class S, class T, T S::*M> struct TMember<M> {
    using Section = S;
    using Type = T;
};
template <auto M> using SectionOf = typename TMember<M>::Section;
template <auto M> using TypeOf = typename TMember<M>::Type;

template <class T> struct TArray : std::false_type {};
template <class E, size_t N> struct TArray<std::array<E, N>> : std::true_type {};

// The kind follows from the member's type.
template <class T> constexpr TFieldKind KindOf() {
    if constexpr (std::is_same_v<T, bool>)
        return TFieldKind::Flag;
    else if constexpr (std::is_same_v<T, int>)
        return TFieldKind::Int;
    else if constexpr (std::is_same_v<T, TPoint>)
        return TFieldKind::Point;
    else if constexpr (std::is_same_v<T, std::string>)
        return TFieldKind::Str;
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        return TFieldKind::StrList;
    else {
        static_assert(TArray<T>::value, "no field kind for this type");
        return TFieldKind::IntList;
    }
}

template <class T> constexpr bool NumericType() {
    if constexpr (TArray<T>::value)
        return std::is_same_v<typename T::value_type, int>;
    else
        return std::is_same_v<T, int> || std::is_same_v<T, TPoint>;
}
template <auto M> constexpr bool Numeric = NumericType<TypeOf<M>>();

// Arrays are stored from slot First on. Zeroed: the slots that the line does not give
// become 0 instead of keeping their values. A flag is set by any number but 0.
template <auto M, size_t First, bool Zeroed> struct TAccess {
    using S = SectionOf<M>;
    using T = TypeOf<M>;
    static constexpr TFieldKind Kind = KindOf<T>();

    static constexpr int Count() {
        if constexpr (Kind == TFieldKind::IntList)
            return static_cast<int>(std::tuple_size_v<T> - First);
        else
            return 1;
    }

    static void Read(const TIniReader& ini, const TField<S>& f, S& s) {
        T& m = s.*M;
        if constexpr (Kind == TFieldKind::Flag) {
            m = ini.ReadFlag(f.Key);
        } else if constexpr (Kind == TFieldKind::Int) {
            m = f.Range.Clamp(ini.ReadInt(f.Key));
        } else if constexpr (Kind == TFieldKind::Point) {
            const TPoint p = ini.ReadPoint(f.Key);
            m = {f.Range.Clamp(p.X), f.Range.Clamp(p.Y)};
        } else if constexpr (Kind == TFieldKind::Str) {
            m = ini.ReadStr(f.Key);
        } else if constexpr (Kind == TFieldKind::StrList) {
            ini.ReadStrList(f.Key, m);
        } else {
            std::array<int, Count()> v{};
            if (!Zeroed)
                for (size_t i = 0; i < v.size(); ++i)
                    v[i] = static_cast<int>(m[First + i]);
            ini.ReadIntList(f.Key, v);
            for (size_t i = 0; i < v.size(); ++i)
                if constexpr (std::is_same_v<typename T::value_type, bool>)
                    m[First + i] = v[i] != 0;
                else
                    m[First + i] = f.Range.Clamp(v[i]);
        }
    }

    static std::string Write(const TField<S>& f, const S& s) {
        const T& m = s.*M;
        if constexpr (Kind == TFieldKind::Flag)
            return WriteFlag(f.Key, m);
        else if constexpr (Kind == TFieldKind::Int)
            return WriteInt(f.Key, m);
        else if constexpr (Kind == TFieldKind::Point)
            return WritePoint(f.Key, m);
        else if constexpr (Kind == TFieldKind::Str)
            return WriteStr(f.Key, m);
        else if constexpr (Kind == TFieldKind::StrList)
            return WriteStrList(f.Key, m);
        else {
            std::array<int, Count()> v{};
            for (size_t i = 0; i < v.size(); ++i)
                v[i] = static_cast<int>(m[First + i]);
            return WriteIntList(f.Key, v);
        }
    }
};

} // namespace fields

// Numbers need a range; flags, flag lists and strings have none.
template <auto M, size_t First = 0, bool Zeroed = false>
constexpr TField<fields::SectionOf<M>> Field(std::string_view key) {
    static_assert(!fields::Numeric<M>, "a number needs a range");
    using A = fields::TAccess<M, First, Zeroed>;
    constexpr bool text = A::Kind == TFieldKind::Str || A::Kind == TFieldKind::StrList;
    return {key, A::Kind, text ? TRange{} : BitRange, A::Count(), A::Read, A::Write};
}

template <auto M, size_t First = 0, bool Zeroed = false>
constexpr TField<fields::SectionOf<M>> Field(std::string_view key, TRange range) {
    static_assert(fields::Numeric<M>, "only numbers have a range");
    using A = fields::TAccess<M, First, Zeroed>;
    return {key, A::Kind, range, A::Count(), A::Read, A::Write};
}

// The fields of each section, in file order. A section without keys of its own (the struct
// grid stores only the grid's layout) has no specialisation.
template <class S> struct TSectionFields { static constexpr std::array<TField<S>, 0> All{}; };

template <> struct TSectionFields<TAttitudeConfig> {
    using S = TAttitudeConfig;
    static constexpr TField<S> All[] = {
        Field<&S::Colors, 1, true>("Colors", ColorRange),
        Field<&S::OverDefault, 1, true>("OverDefault"),
    };
};

template <> struct TSectionFields<TItemEditConfig> {
    using S = TItemEditConfig;
    static constexpr TField<S> All[] = {
        Field<&S::Filters>("Filters", BitRange),
    };
};

template <> struct TSectionFields<TStructEditConfig> {
    using S = TStructEditConfig;
    static constexpr TField<S> All[] = {
        Field<&S::Filters>("Filters", BitRange),
    };
};

template <> struct TSectionFields<TMainWinConfig> {
    using S = TMainWinConfig;
    static constexpr TField<S> All[] = {
        Field<&S::Toolbar>("Toolbar"),
        Field<&S::MapTools>("MapTools"),
        Field<&S::UnitTools>("UnitTools"),
        Field<&S::InfoPanel>("InfoPanel"),
        Field<&S::MainTab>("MainTab", PageRange),
        Field<&S::RegionTab>("RegionTab", PageRange),
        Field<&S::UnitTab>("UnitTab", PageRange),
        Field<&S::SplitterPos>("SplitterPos", PixelRange),
        Field<&S::ConfirmSave>("ConfirmSave"),
        Field<&S::ShowWrongAvatars>("ShowWrongAvatars"),
        Field<&S::MarkAvUnits>("MarkAvUnits"),
        Field<&S::UnitsShare>("UnitsShare", {0, 1000}),
        Field<&S::InfoWidth>("InfoWidth", PixelRange),
    };
};

template <> struct TSectionFields<TMapConfig> {
    using S = TMapConfig;
    static constexpr TField<S> All[] = {
        Field<&S::FogType>("FogType", {0, 2}),
        Field<&S::List>("List", {0, 3}),
        Field<&S::SettlIcon>("SettlIcon", {0, 2}),
        Field<&S::SettlText>("SettlText", {0, 5}),
        Field<&S::Flags>("Flags"),
        Field<&S::SelfFlag>("SelfFlag"),
        Field<&S::OtherFlags>("OtherFlags"),
        Field<&S::OldFlags>("OldFlags"),
        Field<&S::ScoutFlags>("ScoutFlags"),
        // 0 switches scouts off, as any number below it would.
        Field<&S::Scouts>("Scouts", AmountRange),
        Field<&S::MICs>("MICs"),
        Field<&S::MicMonster>("MicMonster"),
        Field<&S::MicGate>("MicGate"),
        Field<&S::MicBattle>("MicBattle"),
        Field<&S::Structs>("Structs"),
        Field<&S::HexSize>("HexSize", {0, 128}),
    };
};

// The file lists PromptRemWrong before WarnRemDup, unlike the fields.
template <> struct TSectionFields<TManagerConfig> {
    using S = TManagerConfig;
    static constexpr TField<S> All[] = {
        Field<&S::Details>("Details"),
        Field<&S::LastDir>("LastDir"),
        Field<&S::MoveReps>("MoveReps"),
        Field<&S::KeepReps>("KeepReps", {1, 100}),
        Field<&S::DelOldReps>("DelOldReps"),
        Field<&S::PromptRemWrong>("PromptRemWrong"),
        Field<&S::WarnRemDup>("WarnRemDup"),
        // Checked against Games once they are read.
        Field<&S::GameIndex>("GameIndex", {-1, INT_MAX}),
        Field<&S::Games>("Games"),
    };
};

template <> struct TSectionFields<TMiniMapConfig> {
    using S = TMiniMapConfig;
    static constexpr TField<S> All[] = {
        Field<&S::Visible>("Visible"),
        Field<&S::X>("X", ScreenRange),
        Field<&S::Y>("Y", ScreenRange),
        Field<&S::Width>("Width", {150, PixelRange.Max}),
        Field<&S::Height>("Height", {160, PixelRange.Max}),
        Field<&S::TerrainColors, 0, true>("TerrainColors", ColorRange),
    };
};

template <> struct TSectionFields<TUnitGridConfig> {
    using S = TUnitGridConfig;
    static constexpr TField<S> All[] = {
        Field<&S::LongITs>("LongITs"),
        Field<&S::RepeatingOrders>("RepeatingOrders"),
    };
};

// "game.ini"; its "[Game]" header and "Version" line are written and never read.
template <> struct TSectionFields<TCurrentGameConfig> {
    using S = TCurrentGameConfig;
    static constexpr TField<S> All[] = {
        Field<&S::Server>("Server"),
        Field<&S::FixedMap>("FixedMap"),
        Field<&S::MaxX>("MaxX", EdgeRange),
        Field<&S::MaxY>("MaxY", EdgeRange),
        Field<&S::Selected>("Selected", CoordRange),
        Field<&S::Reports>("Reports"),
        Field<&S::ExportPacks>("ExportPacks"),
        Field<&S::Level>("Level", BitRange),
    };
};

template <class S> constexpr std::span<const TField<S>> FieldsOf(const S&) {
    return TSectionFields<S>::All;
}

// A field whose line cannot be read keeps its value; the others are read all the same.
template <class S> void ReadFields(const TIniReader& ini, S& section, TIniRead& found) {
    for (const auto& f : FieldsOf(section))
        ReadSetting(ini, found, [&] {
            f.Read(ini, f, section);
            return ini.HasKey(f.Key);
        });
}

template <class S> void WriteFields(TStringList& lines, const S& section) {
    for (const auto& f : FieldsOf(section))
        lines.push_back(f.Write(f, section));
}

// The sections of "hexquire.ini" after "[Program]", in file order, which is also the order
// they are read in. fromTop is false for a section that is searched only from the header
// of the section before it, so that it is found only when it stands after that one.
template <class C, class F> void ForEachSection(C& config, F&& f) {
    f(config.Attitudes, true);
    f(config.ItemEdit, true);
    f(config.MainWin, true);
    f(config.Map, true);
    f(config.Manager, false);
    f(config.MiniMap, true);
    f(config.StructEdit, true);
    f(config.StructGrid, false);
    f(config.UnitGrid, false);
}

} // namespace hq
