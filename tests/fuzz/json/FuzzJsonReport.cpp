// The JSON report reader, as the report harness runs the text reader: up to four JSON
// reports, split at form feeds (which no JSON document holds unescaped), and the first of
// them again as it streams in.
#include "FuzzModel.h"

using namespace hq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadReportsOfInput(InputText(data, size), ".json");
    StreamJsonOfInput(InputText(data, size));
    return 0;
}
