/*
 * Runs the generator at the path in MAKE_PICTURES into a fresh temporary folder, then compares
 * each of the six files it writes with the committed asset of the same name.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "test_files.h"

namespace beam::pictures::test {
namespace {

TEST(Regeneration, TheGeneratorWritesTheCommittedFilesByteForByte) {
    const TemporaryFolder folder;
    // Both paths are quoted, so spaces in them survive the shell.
    const std::string command = std::string("\"") + MAKE_PICTURES + "\" \"" + folder.path().string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* name : kAssetNames) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> made = ReadBytes(folder.path() / name);
        const std::vector<std::uint8_t> committed = ReadBytes(AssetPath(name));
        // Sizes are compared first, so a length mismatch stops here.
        ASSERT_EQ(made.size(), committed.size());
        EXPECT_TRUE(made == committed) << "rerun make_pictures assets and look at the pictures";
    }
}

}  // namespace
}  // namespace beam::pictures::test
