// TITLE.TT as any bytes (TEST and CHARTS read it): eight titles of at most 31
// characters and test lengths of one to twenty screens of seven lines (7 to 140).
#include "common/title_list.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vk;
    const TitleList list = parseTitleList(std::string(reinterpret_cast<const char*>(data), size));
    for (size_t t = 1; t <= 8; ++t) VK_FUZZ_CHECK(list.slots[t].size() <= 31);
    for (size_t t = 5; t <= 8; ++t) VK_FUZZ_CHECK(list.lines[t] >= 7 && list.lines[t] <= 140);
    return 0;
}
