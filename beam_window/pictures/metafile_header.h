#pragma once

#include <cstddef>
#include <cstdint>

#include "pictures/little_endian_reader.h"

namespace beam::pictures {

// The 18-byte header of the metafile proper, right after the placeable header.
struct MetafileHeader {
    static constexpr std::size_t kSize = 18;

    std::uint16_t type = 0;
    std::uint16_t header_words = 0;
    std::uint16_t version = 0;
    std::uint32_t size_words = 0;
    std::uint16_t object_count = 0;
    std::uint32_t largest_record_words = 0;
    std::uint16_t parameter_count = 0;
};

// Reads the header's fields in file order; the caller has checked that kSize bytes are there.
MetafileHeader ReadMetafileHeader(LittleEndianReader& reader);

}  // namespace beam::pictures
