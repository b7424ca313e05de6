#!/usr/bin/env bash
# Mechanical renames: the prefixed enums become scoped ones, picture arithmetic becomes
# the named picture functions, the unit load header gets its name. Run it at the top of
# the tree, over given files or, with none, over every C++ file of the tree; it can be run
# again, as nothing it writes matches what it looks for. The files it changed are
# formatted with clang-format and listed.
set -euo pipefail
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(find src tests bench cli app tools -name '*.cpp' -o -name '*.h' 2>/dev/null)
fi

changed=$(perl - "${files[@]}" <<'PERL'
use strict;
use warnings;

my @rules; # [pattern, replacement code, the files it is for]
sub rule { push @rules, [qr/$_[0]/, $_[1], $_[2] // qr/./]; }

# An operand: names, member access and calls, or a bracketed expression.
my $op = qr/(?<op>(?:[\w:]+|\.|->|(?<par>\((?:[^()]++|(?&par))*\)))+)/;

# prefix + Member becomes Enum::Member, keeping what qualified it (TResForm::btOk).
sub scoped {
    my ($prefix, $enum, @members) = @_;
    for my $m (@members) {
        rule(qr/(?<![\w:])((?:\w+::)*)$prefix$m\b/, sub { "$1${enum}::$m" });
    }
}

# --- the grid ---
scoped("cf", "TColFormat", qw(String Number Date));
scoped("so", "TSortOrder", qw(Ascending Descending));
scoped("pgo", "TPowerGridOption",
       qw(Lines RangeSelect ColSizing ColMoving ColHiding SortOnClick RowSelect NoSelect));
scoped("gd", "TGridDrawStateFlag", qw(Selected Focused Fixed));
scoped("fc", "TFilterCondition", qw(Equal NotEqual Greater Less));
scoped("gr", "TRelease", qw(None Dropped Sorted));
scoped("gs", "TState", qw(Idle Armed Dragging));
# A cell drawn with no state flags.
rule(qr/(\bOnDrawCell\((?:[^()]|(?<p>\((?:[^()]++|(?&p))*\)))*?), 0\)/, sub { "$1, TGridDrawState())" });

# --- the map ---
scoped("hm", "TCylinderMapOption",
       qw(Grid ShowSelection DblClickCenter RightBtnCenter RightBtnDrag));
scoped("hd", "THexDir", qw(N NE SE S SW NW));
scoped("mi", "TMapIcon", qw(Monster Gate Battle));

# --- item types and the numbered pictures ---
my @itemTypes = qw(Unknown Men Monsters Horses Wagons Weaponry Silver Materials Goods);
# The picture of a button number below the named ones: an item or an object type.
sub numbered {
    my ($n) = @_;
    return $n < 9 ? "ItemTypePicture(ItemType::$itemTypes[$n])" : "ObjectTypePicture(" . ($n - 9) . ")";
}
# What holds a picture.
rule(qr/\bint (\w+) = TResForm::bt/, sub { "TResForm::TButton $1 = TResForm::bt" });
rule(qr/\bconst int (\w+)\[\] = \{TResForm::bt/, sub { "const TResForm::TButton $1\[\] = {TResForm::bt" });
rule(qr/^(\s*)int Picture;(?=\s*const char\* Description;)/m, sub { "$1TResForm::TButton Picture;" });
# A test that checks pictures by their numbers reads the list by number.
rule(qr/\bf\.Res\(\)\.BtnImages\[c\.Picture\]/, sub { "static_cast<const TPictureList&>(f.Res().BtnImages)[c.Picture]" });
rule(qr/\b((?:NewAction|AddButton)\(const QString& caption, |AddMenuItem\(QMenu\* parent, const QString& caption, )int picture\b/,
     sub { "$1TResForm::TButton picture" });
# Where a number is a picture or an item type.
rule(qr/\[&res\]\(int picture\)/, sub { "[&res](TResForm::TButton picture)" });
rule(qr/\bicon\((\d+)\)/, sub { "icon(" . numbered($1) . ")" });
rule(qr/\bBtnImages\[(\d+)\]/, sub { "BtnImages[" . numbered($1) . "]" });
rule(qr/\bCountItems\(([^,()]+), (\d)\)/, sub { "CountItems($1, ItemType::$itemTypes[$2])" });
rule(qr/\bint type = itMen; type <= 8;/, sub { "int type = ItemTypeNumber(ItemType::Men); type < ItemTypeCount;" });
rule(qr/\+ type - itMen\b/, sub { "+ type - ItemTypeNumber(ItemType::Men)" });
rule(qr/\bCountItems\(\*u, type\)/, sub { "CountItems(*u, ItemTypeOf(type))" });
rule(qr/\bconst int type = (\w+) - (\d+);/, sub { "const ItemType type = ItemTypeOf($1 - $2);" });
# Test fixtures that make items of a type.
rule(qr/(const std::string& plural,\s*)int type( = 0)?\b/,
     sub { "$1ItemType type" . ($2 ? " = ItemType::Unknown" : "") });
rule(qr/\bItem\(((?:[\w*]+, )?"[^"]*", "[^"]*", "[^"]*", )(\d)\b/, sub { "Item($1ItemType::$itemTypes[$2]" });
# Picture arithmetic becomes the picture functions.
rule(qr/TResForm::btItemTypes \+ (\w+) - (\d+)/, sub { "ItemTypePicture(ItemTypeOf($1 - $2))" });
rule(qr/TResForm::btItemTypes \+ (\d)\b/, sub { "ItemTypePicture(ItemType::$itemTypes[$1])" });
rule(qr/TResForm::btItemTypes \+ $op/, sub { "ItemTypePicture($+{op})" });
rule(qr/TResForm::btObjectTypes \+ \((?<in>(?:[^()]++|(?<p>\((?:[^()]++|(?&p))*\)))*)\)/,
     sub { "ObjectTypePicture($+{in})" });
rule(qr/TResForm::btObjectTypes \+ $op/, sub { "ObjectTypePicture($+{op})" });
rule(qr/TResForm::btEvent \+ $op/, sub { "MessagePicture($+{op})" });
rule(qr/TResForm::exFlag \+ 1 \+ $op/, sub { "ObjectMarkerPicture($+{op})" });
rule(qr/TResForm::exVillage \+ $op - 1\b/, sub { "TownPicture($+{op})" });
rule(qr/TResForm::exWeather \+ $op/, sub { "WeatherPicture($+{op})" });
# Item types given as pictures.
rule(qr/\b((?:\w+(?:\.|->))+Type), &TUnitMenu::/, sub { "ItemTypePicture($1), &TUnitMenu::" });
rule(qr/\bBtnImages\[((?:\w+(?:\.|->))+Type)\]/, sub { "BtnImages[ItemTypePicture($1)]" });
# Every menu item has a picture.
rule(qr/picture >= 0 \? (parent->addAction\(form_\.Res\(\)\.BtnImages\.Icon\(picture\), caption\))\s*: parent->addAction\(caption\)/,
     sub { $1 });
scoped("it", "ItemType", qw(Unknown Men Monsters Horses Wagons));
scoped("ex", "TExtra", qw(Flag Monster Village Weather Gate Battle Spare));
scoped("bt", "TButton", qw(ItemTypes ObjectTypes Skill Cast Event Warning Magic Produce Factions
    MapList MapFog MapFlags MapIcons MapCentre MapText MapObjects Underworld MyFaction AllFactions
    LongItemTypes Manager Ok Failed ItemEditor SkillEditor ObjectEditor Options Help ViewOrder
    SaveOrder CopyOrder PrevTurn NextTurn Turns MiniMap Colors Avatars CreateFilter DeleteFilter
    PrivatePack ExportedPack MoveUp MoveDown));

# --- the unit load functions' header ---
rule(qr{#include "model/GameSubs\.h"}, sub { '#include "model/UnitLoad.h"' });
# The weight sheet is declared there too.
rule(qr{^// The weight sheet of a unit:.*?^bool Overloaded\([^;]*\);\n\n}ms, sub { "" },
     qr{mainwindow/UnitPanel\.h$});

# --- the report reader ---
scoped("sk", "TSkillKind", qw(Skill CombatSpell CanStudy));

my @touched;
for my $file (@ARGV) {
    open(my $in, "<", $file) or die "$file: $!";
    local $/;
    my $text = <$in>;
    close $in;
    my $was = $text;
    for my $r (@rules) {
        my ($re, $code, $for) = @$r;
        $text =~ s/$re/$code->()/ge if $file =~ $for;
    }
    # A header that now names the picture enums needs their class, not its declaration.
    if ($file =~ /\.h$/ && $file !~ m{resources/Resources\.h$} && $text =~ /TResForm::T(?:Button|Extra)\b/
        && $text !~ m{#include "resources/Resources\.h"}) {
        $text =~ s/^class TResForm;\n//m;
        $text =~ s/^#include /#include "resources\/Resources.h"\n#include /m;
    }
    next if $text eq $was;
    open(my $out, ">", $file) or die "$file: $!";
    print $out $text;
    close $out;
    push @touched, $file;
}
print join("\n", @touched), "\n" if @touched;
PERL
)

if [ -n "$changed" ]; then
    echo "$changed"
    echo "$changed" | xargs clang-format -i
fi
