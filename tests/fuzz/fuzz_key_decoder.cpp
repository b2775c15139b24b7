// The key decoder over any sequence of characters, named keys and gaps: every key
// out is a code the programs know, the queue stays within its bound, and once the
// Esc delay has passed after the last input nothing is pending any more.
#include "common/key_decoder.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

constexpr double kTimeout = 0.025;

bool validKey(int k) {
    if (k >= 1 && k <= 255) return true;
    return (k & ~0xFF) == vk::kExtended && (k & 0xFF) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vk;
    fuzz::Input in{data, size};
    KeyDecoder decoder(kTimeout);
    double now = 0;
    while (in.size > 0) {
        const uint8_t op = in.byte();
        const uint8_t value = in.byte();
        // Gaps from none to about a tenth of a second, around the Esc delay.
        now += static_cast<double>(op >> 4) * 0.006;
        switch (op & 0x3) {
            case 0:
            case 1: decoder.feedChar(value, now); break;
            case 2:
                if ((op & 0x4) != 0) decoder.feedKey(static_cast<TermKey>(value % (static_cast<int>(TermKey::BackTab) + 1)), now);
                else decoder.feedChar(0x80 + static_cast<char32_t>(value) * 37, now);  // beyond ASCII
                break;
            default:
                for (int k = decoder.next(now); k != kNoKey; k = decoder.next(now)) VK_FUZZ_CHECK(validKey(k));
                break;
        }
    }
    const double later = now + kTimeout + 0.001;
    int count = 0;
    for (int k = decoder.next(later); k != kNoKey; k = decoder.next(later)) {
        VK_FUZZ_CHECK(validKey(k));
        VK_FUZZ_CHECK(++count <= static_cast<int>(kKeyBufferSize));
    }
    VK_FUZZ_CHECK(!decoder.pending() && !decoder.hasKey());
    return 0;
}
