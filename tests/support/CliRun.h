#pragma once

#include "TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace hq::test {

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct TCliRun {
    int Status = -1;
    std::string Out, Err;
};

// Runs the program with the arguments as a shell runs it, standard input from the file
// input when one is named; its output goes through files of the folder, so that nothing of
// it is lost however long it is.
inline TCliRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                          const TempDir& dir, const std::string& input = {}) {
    std::string command = "'" + program + "'";
    for (const auto& a : args)
        command += " '" + a + "'";
    if (!input.empty()) command += " <'" + input + "'";
    command += " >'" + dir.file("out.txt") + "' 2>'" + dir.file("err.txt") + "'";
    const int raw = std::system(command.c_str());
    TCliRun run;
    run.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.Out = Slurp(dir.file("out.txt"));
    run.Err = Slurp(dir.file("err.txt"));
    return run;
}

} // namespace hq::test
