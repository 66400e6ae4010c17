// Writes the malformed-file table's files into a folder: write_malformed tests/pictures/malformed
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "malformed_cases.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_malformed FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto& c : beam::pictures::test::MalformedCases()) {
        const std::vector<std::uint8_t> bytes = c.make();
        std::ofstream out(folder / c.file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "write_malformed: cannot write %s\n", c.file);
            return 1;
        }
    }
    return 0;
}
