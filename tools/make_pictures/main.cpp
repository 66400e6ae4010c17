// Writes the window's five pictures and its icon into a folder:
//     make_pictures assets
// The output depends on nothing but this program, so the files in assets/ are exactly what it writes.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "bitmap_file.h"
#include "byte_writer.h"
#include "icon_file.h"
#include "metafile_file.h"
#include "subjects.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures FOLDER\n");
        return 2;
    }
    namespace mp = beam::make_pictures;
    const std::filesystem::path folder = argv[1];
    try {
        std::filesystem::create_directories(folder);
        mp::WriteFile(folder / "image5.bmp", mp::BitmapFile(mp::NoiseDisplay()));
        mp::WriteFile(folder / "image4.bmp", mp::BitmapFile(mp::Submarine()));
        mp::WriteFile(folder / "image3.bmp", mp::BitmapFile(mp::Steamship()));
        // A logical unit of the window is 2.5 twips each way, so the window's extent spans the frame.
        mp::WriteFile(
            folder / "image2.wmf",
            mp::MetafileFile(mp::MetafileLayout{2040, 958, 240, 2640, 816, 383, 53'020}, mp::BandedCylinder()));
        mp::WriteFile(
            folder / "image1.wmf",
            mp::MetafileFile(mp::MetafileLayout{9930, 7680, 1248, 1248, 3972, 3072, 877'684}, mp::StavesPhotograph()));
        mp::WriteFile(folder / "form1.ico", mp::IconFile(mp::WindowIcon()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
