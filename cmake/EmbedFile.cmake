# Script mode: writes IN's bytes as a C++ source OUT defining NAMESPACE::NAME (the bytes,
# with a closing zero) and NAMESPACE::NAMESize.
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
# Every byte becomes a \x escape, so no escape can run into the character after it; the
# literal is split into pieces of 64 bytes, one to a line.
string(REPEAT "[0-9a-f][0-9a-f]" 64 line)
string(REGEX REPLACE "(${line})" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" body "${hex}")
string(REPLACE "\n" "\"\n\"" body "${body}")
file(WRITE "${OUT}.tmp" "// Generated from ${IN}; do not edit.
#include <cstddef>

namespace ${NAMESPACE} {
extern const char ${NAME}[] =
\"${body}\";
extern const std::size_t ${NAME}Size = ${size};
}
")
file(RENAME "${OUT}.tmp" "${OUT}")
