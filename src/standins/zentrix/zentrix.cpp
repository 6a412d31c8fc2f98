#include "standins/zentrix/zentrix.h"

#include <cstddef>
#include <cstring>

#include "base/crc16.h"
#include "standins/zentrix/cipher/bnv_cipher.h"

using namespace tessmark;

static_assert(sizeof(ZentrixRecord) == 270 && offsetof(ZentrixRecord, dataBytes) == 8);

namespace {

constexpr Crc16Table kCrcTable = make_crc16_table(0x1021);

bool count_fits(const ZentrixRecord& record) {
    return ByteView(record.dataBytes).holds(0, record.byteCount);
}

int32_t transform(ZentrixRecord& output, const ZentrixRecord& input,
                  decltype(bnv::encrypt)* cipher) {
    if (!count_fits(input)) {
        return 0;
    }
    const auto bytes = std::span(output.dataBytes).first(input.byteCount);
    std::memmove(bytes.data(), input.dataBytes, bytes.size());
    cipher(bytes, std::to_array(input.keyDigits));
    return 1;
}

}  // namespace

int32_t calcCRC(ZentrixRecord* output, const ZentrixRecord* input) {
    if (!count_fits(*input)) {
        return 0;
    }
    const ByteView bytes = ByteView(input->dataBytes).slice(0, input->byteCount);
    ByteEditor(std::span(output->crcResult)).set_be16(0, crc16(kCrcTable, bytes, 0));
    return 1;
}

int32_t Encrypt(ZentrixRecord* output, const ZentrixRecord* input) {
    return transform(*output, *input, bnv::encrypt);
}

int32_t Decrypt(ZentrixRecord* output, const ZentrixRecord* input) {
    return transform(*output, *input, bnv::decrypt);
}
