#pragma once

#include <string>
#include <utility>

namespace beam::pictures {

// Every way in which our metafile reader refuses a file, one value each, so that tests can tell them apart.
enum class MetafileFault {
    kNone,
    kShorterThanPlaceableHeader,
    kWrongMagic,
    kWrongChecksum,
    kEmptyFrame,
    kZeroUnitsPerInch,
    kFrameTooLarge,
    kShorterThanMetafileHeader,
    kWrongType,
    kWrongHeaderSize,
    kWrongVersion,
    kRecordBelowMinimum,
    kRecordPastEnd,
    kNoEndRecord,
    kRecordTooShortForParameters,
    kZeroWindowExtent,
    kNoBitmap,
    kSecondBitmap,
    kUnsupportedRasterOperation,
    kBadSourceRectangle,
    kEmptyDestination,
    kBitmapHeaderPastRecord,
    kBitmapHeaderTooSmall,
    kBadBitmapWidth,
    kBadBitmapHeight,
    kBadPlaneCount,
    kUnsupportedBitDepth,
    kUnsupportedCompression,
    kPixelsPastRecord,
};

// A refusal: which fault, and a message that names it with the values found.
struct MetafileError {
    MetafileFault fault = MetafileFault::kNone;
    std::string message;
};

// Records a refusal in error and returns false, so that a check can end with `return Fail(...)`.
inline bool Fail(MetafileError& error, MetafileFault fault, std::string message) {
    error = {fault, std::move(message)};
    return false;
}

}  // namespace beam::pictures
