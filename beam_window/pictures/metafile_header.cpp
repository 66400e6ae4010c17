/*
 * Reads the 18-byte metafile header field by field. On a short buffer the fields read as zero and
 * the overrun flag is set, instead of reading past the end.
 */
#include "pictures/metafile_header.h"

namespace beam::pictures {

MetafileHeader ReadMetafileHeader(LittleEndianReader& reader) {
    MetafileHeader header;
    header.type = reader.U16();
    header.header_words = reader.U16();
    header.version = reader.U16();
    header.size_words = reader.U32();
    header.object_count = reader.U16();
    header.largest_record_words = reader.U32();
    header.parameter_count = reader.U16();
    return header;
}

}  // namespace beam::pictures
