#include "Mutator.h"

#include <cstdint>
#include <iterator>

namespace corvane::fuzz {

namespace {

// Counts that wrap a size product, pass a signed test or fill a field.
constexpr std::uint64_t kIntegers[] = {
    0,
    1,
    2,
    0x7F,
    0x80,
    0xFF,
    0x7FFF,
    0x8000,
    0xFFFF,
    0x7FFFFFFF,
    0x80000000,
    0xFFFFFFFF,
    0x100000000,
    0x1000000000000001,
    0x7FFFFFFFFFFFFFFF,
    0xFFFFFFFFFFFFFFFF,
    1073807362,
    2147352580,
};

// Texts that numbers of the text formats become.
const char* const kTokens[] = {
    " 1e300",
    " -1e300",
    " nan",
    " inf",
    " -inf",
    " -1",
    " 0",
    " 99999999999",
    " 2147483648",
    " 1e-320",
    ",",
    "\"",
    "\n",
    "\r\n",
    "<",
    "/>",
    "<ROW A=\"nan\"/>",
    "<FIELD attrname=\"Z\" fieldtype=\"r8\"/>",
    "<FIELD attrname=\"W\" fieldtype=\"string\" WIDTH=\"99999999\"/>",
    "&#0;",
    "\xC3",
    "\xFF\xFE",
};

} // namespace

std::string Mutator::mutate(const std::string& bytes, std::size_t maxSize)
{
    std::string out = bytes;
    const std::size_t count = 1 + below(4);
    for (std::size_t k = 0; k < count; ++k)
        mutateOnce(out);
    if (out.size() > maxSize)
        out.resize(maxSize);
    return out;
}

void Mutator::mutateOnce(std::string& bytes)
{
    const std::size_t at = below(bytes.size() + 1);
    switch (below(7)) {
    case 0: // one bit
        if (!bytes.empty())
            bytes[below(bytes.size())] ^= char(1u << below(8));
        break;
    case 1: { // a boundary integer of 4 or 8 bytes, big- or little-endian
        const std::uint64_t v = kIntegers[below(std::size(kIntegers))];
        const std::size_t width = below(2) ? 8 : 4;
        const bool big = below(2);
        for (std::size_t b = 0; b < width && at + b < bytes.size(); ++b) {
            const std::size_t shift = 8 * (big ? width - 1 - b : b);
            bytes[at + b] = char((v >> shift) & 0xFF);
        }
        break;
    }
    case 2: // a byte set to an edge value
        if (!bytes.empty())
            bytes[below(bytes.size())] = "\x00\xFF\x7F\x80\x01"[below(5)];
        break;
    case 3: // cut short
        bytes.resize(at);
        break;
    case 4: // a number text or markup inserted
        bytes.insert(at, kTokens[below(std::size(kTokens))]);
        break;
    case 5: { // a span repeated
        const std::size_t length = below(std::min<std::size_t>(bytes.size() - std::min(at, bytes.size()), 256) + 1);
        bytes.insert(at, bytes.substr(at, length));
        break;
    }
    default: { // a span removed
        const std::size_t length = below(std::min<std::size_t>(bytes.size() - std::min(at, bytes.size()), 64) + 1);
        bytes.erase(std::min(at, bytes.size()), length);
        break;
    }
    }
}

} // namespace corvane::fuzz
