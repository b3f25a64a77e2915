// main() of a folder's test executable: "EXECUTABLE TEST [Qt Test arguments]"
// runs the test of source file TEST.cpp as its own program would, with
// argv[0] naming TEST (the application name, and so the names of temporary
// folders and settings stores, stay those of the test).
#include "tests/support/TestGroupRegistry.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, testgroup::EntryFunction>& Entries()
{
    static std::map<std::string, testgroup::EntryFunction> entries;
    return entries;
}

std::string TestNameOf(const char* sourceFile)
{
    std::string name(sourceFile);
    const size_t slash = name.find_last_of('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

} // namespace

bool testgroup::AddEntry(const char* sourceFile, EntryFunction run)
{
    Entries()[TestNameOf(sourceFile)] = run;
    return true;
}

int main(int argc, char** argv)
{
    const auto found = argc > 1 ? Entries().find(argv[1]) : Entries().end();
    if (found == Entries().end()) {
        std::fprintf(stderr, "usage: %s TEST [arguments]; the tests of this program:\n", argv[0]);
        for (const auto& entry : Entries())
            std::fprintf(stderr, "  %s\n", entry.first.c_str());
        return 2;
    }
    std::string program(argv[0]);
    const size_t slash = program.find_last_of('/');
    program = (slash == std::string::npos ? std::string() : program.substr(0, slash + 1)) + found->first;
    std::vector<char*> args;
    args.push_back(&program[0]);
    for (int i = 2; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    return found->second(int(args.size()) - 1, args.data());
}
