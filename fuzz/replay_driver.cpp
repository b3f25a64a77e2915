// Stand-in for libFuzzer's main in the ordinary test build: feeds every file of
// the given corpus folders and a fixed series of pseudo-random and mutated
// inputs to LLVMFuzzerTestOneInput, so the sanitizers see the parsers on
// hostile data in every CTest run. Deterministic: the same inputs every run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::vector<uint8_t>> g_corpus;

void LoadFile(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return;
    std::vector<uint8_t> buf;
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0 && buf.size() < (16u << 20))
        buf.insert(buf.end(), chunk, chunk + n);
    std::fclose(f);
    g_corpus.push_back(std::move(buf));
}

void LoadPath(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return;
    if (S_ISREG(st.st_mode)) { LoadFile(path); return; }
    if (!S_ISDIR(st.st_mode)) return;
    DIR* d = opendir(path.c_str());
    if (!d) return;
    // In name order: the inputs made from the corpus are then the same on
    // every machine, whatever order the file system lists a folder in.
    std::vector<std::string> names;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        names.push_back(e->d_name);
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        LoadPath(path + "/" + name);
}

uint64_t g_state = 0x9E3779B97F4A7C15ull;
uint64_t Next()
{
    g_state ^= g_state << 13;
    g_state ^= g_state >> 7;
    g_state ^= g_state << 17;
    return g_state;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) LoadPath(argv[i]);
    size_t runs = 0;
    for (const auto& in : g_corpus) {
        LLVMFuzzerTestOneInput(in.data(), in.size());
        ++runs;
    }
    const char* env = std::getenv("AG_FUZZ_RUNS");
    const long iterations = env ? std::atol(env) : 2000;
    std::vector<uint8_t> buf;
    for (long i = 0; i < iterations; ++i) {
        if (!g_corpus.empty() && (i & 1)) {
            buf = g_corpus[Next() % g_corpus.size()];
            if (buf.empty()) continue;
            const int flips = 1 + int(Next() % 16);
            for (int k = 0; k < flips; ++k) {
                const size_t pos = Next() % buf.size();
                switch (Next() % 4) {
                case 0: buf[pos] ^= uint8_t(1u << (Next() % 8)); break;
                case 1: buf[pos] = 0xFF; break;
                case 2: buf[pos] = 0x00; break;
                default: buf[pos] = uint8_t(Next()); break;
                }
            }
            if (Next() % 8 == 0) buf.resize(Next() % (buf.size() + 1));
        } else {
            buf.resize(Next() % 8192);
            for (auto& b : buf) b = uint8_t(Next());
        }
        LLVMFuzzerTestOneInput(buf.data(), buf.size());
        ++runs;
    }
    std::printf("replayed %zu inputs\n", runs);
    return 0;
}
