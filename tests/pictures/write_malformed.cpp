// Writes the malformed-file table's files into a folder: write_malformed tests/pictures/malformed
#include <cstdio>
#include <exception>
#include <filesystem>

#include "byte_writer.h"
#include "malformed_cases.h"

// Exactly one argument, the folder, is accepted; any other count exits with status 2 before
// anything is written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_malformed FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    try {
        std::filesystem::create_directories(folder);
        // A throw from creating the folder, from a case's make or from writing its file ends the
        // run with status 1, keeping files already written.
        for (const auto& c : beam::pictures::test::MalformedCases()) {
            beam::make_pictures::WriteFile(folder / c.file, c.make());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "write_malformed: %s\n", error.what());
        return 1;
    }
    return 0;
}
