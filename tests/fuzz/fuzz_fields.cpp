// The field reader of the .TT files over any bytes, read as texts, numbers and lines
// in an order the input chooses: every read ends, and the reader reaches the end.
#include "common/tt_fields.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vk;
    fuzz::Input in{data, size};
    uint8_t order = in.byte();
    const std::string content(in.rest());
    FieldReader reader(content);
    size_t reads = 0;
    while (!reader.atEnd()) {
        VK_FUZZ_CHECK(++reads <= content.size() + 1);
        const int line = reader.lineNumber();
        switch (order % 4) {
            case 0: VK_FUZZ_CHECK(reader.text().has_value()); break;
            case 1: reader.whole(); break;
            case 2: reader.real(); break;
            default: VK_FUZZ_CHECK(reader.line().has_value()); break;
        }
        VK_FUZZ_CHECK(reader.lineNumber() >= line);
        order = static_cast<uint8_t>(order * 5 + 1);
    }
    VK_FUZZ_CHECK(!reader.text() && !reader.whole() && !reader.real() && !reader.line());
    if (const auto v = parseNumber(content)) VK_FUZZ_CHECK(*v == *v);
    return 0;
}
