#pragma once
// The list of a folder executable's tests: each test source adds its entry
// (TestGroupEntry.h), TestGroupMain.cpp runs the one its first argument
// names. Free of Qt, so that main() is compiled once for every folder.

namespace testgroup {

using EntryFunction = int (*)(int argc, char** argv);

// Adds the test of a source file (its __FILE__); returns true.
bool AddEntry(const char* sourceFile, EntryFunction run);

} // namespace testgroup
