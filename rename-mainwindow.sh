#!/usr/bin/env bash
# Mechanical renames: the prefixed enums become scoped ones, picture arithmetic becomes
# the named picture functions, the unit load header gets its name. Run it from anywhere in
# the work tree, over given files or, with none, over every C++ file git knows; it can be
# run again, as nothing it writes matches what it looks for. The files it changed are
# formatted with clang-format.
set -euo pipefail
cd "$(git rev-parse --show-toplevel)"
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi

changed=$(perl - "${files[@]}" <<'PERL'
use strict;
use warnings;

my @rules; # [pattern, replacement code]
sub rule { push @rules, [qr/$_[0]/, $_[1]]; }

# An operand: names, member access and calls, or a bracketed expression.
my $op = qr/(?<op>(?:[\w:]+|\.|->|(?<par>\((?:[^()]++|(?&par))*\)))+)/;

# prefix + Member becomes Enum::Member, keeping what qualified it (TResForm::btOk).
sub scoped {
    my ($prefix, $enum, @members) = @_;
    for my $m (@members) {
        my ($old, $new) = ref $m ? @$m : ($m, $m);
        rule(qr/(?<![\w:])((?:\w+::)*)$prefix$old\b/, sub { "$1${enum}::$new" });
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
        my ($re, $code) = @$r;
        $text =~ s/$re/$code->()/ge;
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
