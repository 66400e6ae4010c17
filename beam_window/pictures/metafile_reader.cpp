/*
 * Validates a placeable metafile and builds a Metafile from it. ReadMetafile runs three stages
 * over one reader in file order: the placeable header, the metafile header, then the records. Each
 * stage stops at its first fault. The record walk gives each record a sub-reader of its own,
 * tracks the window set so far, and hands the single stretched-bitmap record to ReadStretchDib,
 * which decodes the pixels through DecodeDib. All of these readers share the result's overrun
 * flag.
 */
#include "pictures/metafile_reader.h"

#include <cstdio>
#include <string>

#include "pictures/dib_decoder.h"
#include "pictures/little_endian_reader.h"
#include "pictures/metafile_format.h"

namespace beam::pictures {

namespace {

// Formats value in upper-case hex with at least the given number of digits. For example,
// Hex(0x20B, 4) gives "0x020B". The 16-byte buffer fits the widest case: "0x", eight digits and
// the terminator.
std::string Hex(std::uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, static_cast<unsigned>(value));
    return text;
}

// The prefix of every per-record message. The first record after both headers sits at offset 22 +
// 18 = 40, so it reads, for example, "record 0x0F43 at offset 40".
std::string At(const MetafileRecord& record) {
    return "record " + Hex(record.function, 4) + " at offset " + std::to_string(record.offset);
}

bool ReadPlaceable(LittleEndianReader& reader, std::span<const std::uint8_t> bytes, PlaceableHeader& header,
                   MetafileError& error) {
    if (!reader.Has(PlaceableHeader::kSize)) {
        return Fail(error, MetafileFault::kShorterThanPlaceableHeader,
                    "file of " + std::to_string(bytes.size()) + " bytes is shorter than the 22-byte placeable header");
    }
    header = ReadPlaceableHeader(reader);
    if (header.magic != wmf::kPlaceableMagic) {
        return Fail(error, MetafileFault::kWrongMagic,
                    "wrong placeable magic number " + Hex(header.magic, 8) + " (want 0x9AC6CDD7)");
    }
    // The checksum is computed over the raw bytes, not the parsed fields. Those bytes are all
    // present because Has passed above.
    const std::uint16_t expected = PlaceableChecksum(bytes.first(PlaceableHeader::kSize));
    if (header.checksum != expected) {
        return Fail(error, MetafileFault::kWrongChecksum,
                    "wrong placeable header checksum " + Hex(header.checksum, 4) + " (its first ten words give " +
                        Hex(expected, 4) + ")");
    }
    // This check comes before FramePixels so that zero units per inch gets its own fault;
    // otherwise FramePixels would return an empty size and the fault would read as an empty frame.
    if (header.units_per_inch == 0) {
        return Fail(error, MetafileFault::kZeroUnitsPerInch, "placeable header gives zero units per inch");
    }
    const PixelSize pixels = FramePixels(header);
    // A frame with right at or before left, or bottom at or before top, gives zero here. So does
    // one too small to round up to a pixel: 7 twips at 1440 to the inch gives (1344 + 1440) / 2880
    // = 0.
    if (pixels.width < 1 || pixels.height < 1) {
        return Fail(error, MetafileFault::kEmptyFrame,
                    "frame (" + std::to_string(header.left) + ", " + std::to_string(header.top) + ") to (" +
                        std::to_string(header.right) + ", " + std::to_string(header.bottom) +
                        ") covers no whole pixel");
    }
    // This bound caps the element image that playMetafile allocates for this frame.
    if (pixels.width > kMaxFramePixels || pixels.height > kMaxFramePixels) {
        return Fail(error, MetafileFault::kFrameTooLarge,
                    "frame of " + std::to_string(pixels.width) + " x " + std::to_string(pixels.height) +
                        " pixels is larger than " + std::to_string(kMaxFramePixels) + " each way");
    }
    return true;
}

bool ReadHeader(LittleEndianReader& reader, MetafileHeader& header, MetafileError& error) {
    if (!reader.Has(MetafileHeader::kSize)) {
        return Fail(error, MetafileFault::kShorterThanMetafileHeader,
                    "file ends " + std::to_string(reader.remaining()) +
                        " bytes after the placeable header, within the 18-byte metafile header");
    }
    header = ReadMetafileHeader(reader);
    // Only the type, header size and version are checked. The record sizes are bounded by the
    // bytes actually left, not by size_words or largest_record_words.
    if (header.type != wmf::kMemoryMetafile && header.type != wmf::kDiskMetafile) {
        return Fail(error, MetafileFault::kWrongType,
                    "metafile type " + std::to_string(header.type) + " is neither memory (1) nor disk (2)");
    }
    if (header.header_words != wmf::kHeaderWords) {
        return Fail(error, MetafileFault::kWrongHeaderSize,
                    "metafile header of " + std::to_string(header.header_words) + " words (want 9)");
    }
    if (header.version != wmf::kVersion1 && header.version != wmf::kVersion3) {
        return Fail(error, MetafileFault::kWrongVersion,
                    "metafile version " + Hex(header.version, 4) + " is neither 0x0100 nor 0x0300");
    }
    return true;
}

bool NeedParameters(const MetafileRecord& record, const LittleEndianReader& parameters, std::size_t bytes,
                    MetafileError& error) {
    // parameters is the record's own sub-reader, so the comparison is against this record's
    // declared parameter bytes, not against the rest of the file.
    if (parameters.Has(bytes)) return true;
    return Fail(error, MetafileFault::kRecordTooShortForParameters,
                At(record) + " has " + std::to_string(parameters.remaining()) +
                    " bytes of parameters, fewer than its " + std::to_string(bytes));
}

// The stretched bitmap: raster operation, colour use, then source and destination with y before x and
// the extent before the corner, then the bitmap itself.
bool ReadStretchDib(const MetafileRecord& record, LittleEndianReader& reader, StretchedBitmap& bitmap,
                    MetafileError& error) {
    // The fixed part is 4 bytes of raster operation, 2 of colour use and eight 16-bit coordinates:
    // 28 - 6 = 22 bytes after the prefix.
    constexpr std::size_t kFixed = wmf::kStretchDibFixedBytes - wmf::kRecordPrefixBytes;
    if (!NeedParameters(record, reader, kFixed, error)) return false;
    const std::uint32_t raster_operation = reader.U32();
    reader.U16();  // colour use: a 24-bit bitmap has no colour table to interpret
    bitmap.source.height = reader.I16();
    bitmap.source.width = reader.I16();
    const std::int16_t source_y = reader.I16();
    bitmap.source.x = reader.I16();
    bitmap.destination.height = reader.I16();
    bitmap.destination.width = reader.I16();
    bitmap.destination.y = reader.I16();
    bitmap.destination.x = reader.I16();
    if (raster_operation != wmf::kSourceCopy) {
        return Fail(error, MetafileFault::kUnsupportedRasterOperation,
                    At(record) + " uses raster operation " + Hex(raster_operation, 8) + " (only SRCCOPY 0x00CC0020)");
    }
    // Only a zero extent is refused here. A negative one is kept, and playMetafile mirrors the
    // bitmap for it.
    if (bitmap.destination.width == 0 || bitmap.destination.height == 0) {
        return Fail(error, MetafileFault::kEmptyDestination,
                    At(record) + " stretches its bitmap onto an empty rectangle");
    }
    // DecodeDib reads from what remains of this record's sub-reader, so the bitmap cannot take
    // bytes from the next record.
    std::optional<RgbImage> image = DecodeDib(reader, error);
    if (!image) return false;
    bitmap.image = std::move(*image);

    // The source's y counts from the bitmap's bottom row, as its rows are stored.
    const LogicalRect& source = bitmap.source;
    // The source must be non-empty and lie wholly within the decoded image. The sums are taken in
    // 64 bits.
    if (source.width <= 0 || source.height <= 0 || source.x < 0 || source_y < 0 ||
        std::int64_t{source.x} + source.width > bitmap.image.width ||
        std::int64_t{source_y} + source.height > bitmap.image.height) {
        return Fail(error, MetafileFault::kBadSourceRectangle,
                    "source " + std::to_string(source.width) + " x " + std::to_string(source.height) + " at (" +
                        std::to_string(source.x) + ", " + std::to_string(source_y) + ") lies not within the " +
                        std::to_string(bitmap.image.width) + " x " + std::to_string(bitmap.image.height) + " bitmap");
    }
    // Converts y so that it counts from the top row, as RgbImage stores rows. In a 100-row bitmap,
    // a 20-row source at bottom-based y 10 starts at 100 - 10 - 20 = 70.
    bitmap.source.y = bitmap.image.height - source_y - source.height;
    return true;
}

bool ReadRecords(LittleEndianReader& reader, Metafile& metafile, MetafileError& error) {
    bool has_bitmap = false;
    // Until the file sets a window, the frame is the window.
    const PlaceableHeader& frame = metafile.placeable;
    // The frame's extent is positive here because ReadPlaceable refused any frame of less than one
    // pixel, so the default window cannot divide by zero.
    LogicalRect window{frame.left, frame.top, frame.width(), frame.height()};
    // The loop ends at an end record or on a fault. Running out of bytes is itself a fault,
    // reported after the loop.
    while (reader.remaining() > 0) {
        MetafileRecord record;
        record.offset = reader.offset();
        if (!reader.Has(wmf::kRecordPrefixBytes)) {
            return Fail(error, MetafileFault::kRecordPastEnd,
                        "record at offset " + std::to_string(record.offset) + " is cut off by the end of the file");
        }
        record.size_words = reader.U32();
        record.function = reader.U16();
        // The 3-word minimum covers only the prefix. A smaller size would make the unsigned
        // subtraction below wrap to a huge count.
        if (record.size_words < wmf::kMinimumRecordWords) {
            return Fail(error, MetafileFault::kRecordBelowMinimum,
                        At(record) + " gives its size as " + std::to_string(record.size_words) +
                            " words, below the 3-word minimum");
        }
        // The arithmetic is done in 64 bits so that doubling a 32-bit size cannot overflow. A
        // 5-word record, for example, has 10 bytes, 4 of them parameters.
        const std::uint64_t parameter_bytes = std::uint64_t{record.size_words} * 2 - wmf::kRecordPrefixBytes;
        if (!reader.Has(parameter_bytes)) {
            return Fail(error, MetafileFault::kRecordPastEnd,
                        At(record) + " of " + std::to_string(record.size_words) + " words runs " +
                            std::to_string(parameter_bytes - reader.remaining()) + " bytes past the end of the file");
        }
        // The record's own reader, so that reading its parameters cannot stray into the next record.
        LittleEndianReader fields = reader.Part(parameter_bytes);
        // Every record reached is listed in file order, including the end record. The list is kept
        // only if the whole file is accepted.
        metafile.records.push_back(record);

        // Any other function is skipped whole: Part has already moved the outer reader past its
        // parameters.
        switch (record.function) {
            case wmf::kEndOfFile:
                // Whatever follows the end record is not part of the picture.
                if (!has_bitmap) return Fail(error, MetafileFault::kNoBitmap, "metafile holds no stretched bitmap");
                return true;
            case wmf::kSetWindowOrigin:
                if (!NeedParameters(record, fields, 4, error)) return false;
                // The parameters are stored y first, then x, and the extent below follows the same
                // order.
                window.y = fields.I16();
                window.x = fields.I16();
                break;
            case wmf::kSetWindowExtent:
                if (!NeedParameters(record, fields, 4, error)) return false;
                window.height = fields.I16();
                window.width = fields.I16();
                // A zero extent would divide by zero when playMetafile maps the window onto the
                // element.
                if (window.width == 0 || window.height == 0) {
                    return Fail(error, MetafileFault::kZeroWindowExtent,
                                At(record) + " sets a window extent of " + std::to_string(window.width) + " x " +
                                    std::to_string(window.height));
                }
                break;
            case wmf::kStretchDib:
                if (has_bitmap) {
                    return Fail(error, MetafileFault::kSecondBitmap,
                                At(record) + " is a second stretched bitmap; our pictures hold one");
                }
                // The window in force now is the one the bitmap is drawn in.
                if (!ReadStretchDib(record, fields, metafile.bitmap, error)) return false;
                // The window is copied as it stands at this record. Origin or extent records that
                // come after the bitmap do not change metafile.window.
                metafile.window = window;
                has_bitmap = true;
                break;
            default:
                break;
        }
    }
    // Reached only when the bytes are used up before any end record.
    return Fail(error, MetafileFault::kNoEndRecord,
                "file ends after " + std::to_string(metafile.records.size()) + " records without an end record");
}

}  // namespace

// The overrun flag is bound to the result before any read. Sub-readers made by Part set the same
// flag.
MetafileReadResult ReadMetafile(std::span<const std::uint8_t> bytes) {
    MetafileReadResult result;
    Metafile metafile;
    LittleEndianReader reader(bytes, result.overrun);
    // The stages must run in this order, because each one starts reading where the previous one
    // stopped.
    if (!ReadPlaceable(reader, bytes, metafile.placeable, result.error)) return result;
    if (!ReadHeader(reader, metafile.header, result.error)) return result;
    if (!ReadRecords(reader, metafile, result.error)) return result;
    // The metafile is moved in only after all three stages pass, so a refused file leaves it
    // empty.
    result.metafile = std::move(metafile);
    return result;
}

}  // namespace beam::pictures
