// libFuzzer target: any bytes as a font's "name" table, read in place from
// the fuzzer's buffer of exactly their size.
#include "FontNameTable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_Data, size_t a_Size)
{
    FullNamesFromNameTable(QByteArray::fromRawData(reinterpret_cast<const char*>(a_Data), qsizetype(a_Size)));
    return 0;
}
