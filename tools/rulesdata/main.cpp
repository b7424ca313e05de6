// hexquire-rulesdata SHEET.json: writes the program's rule-set data file (data/rules/) of a
// rule-set data sheet to standard output.
#include "RulesFromJson.h"
#include "text/TextFile.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: hexquire-rulesdata SHEET.json > data/rules/NAME.rules\n";
        return 2;
    }
    try {
        const auto json = hq::LoadFile(argv[1]);
        if (!json) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::cout << hq::WriteRuleFacts(hq::RulesFromJson(*json));
    } catch (const std::exception& e) {
        std::cerr << "hexquire-rulesdata: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
