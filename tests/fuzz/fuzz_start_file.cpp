// START.TT as any bytes: the key data loads or ends with its fatal message, never
// reading or writing outside the tables.
#include "common/runtime.hpp"
#include "platform/headless_console.hpp"
#include "tests/fuzz/fuzz_support.hpp"
#include "tutor/history.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vk;
    static const std::filesystem::path dir = fuzz::freshFolder("start_file");
    fuzz::writeBytes(dir / "START.TT", std::string_view(reinterpret_cast<const char*>(data), size));
    HeadlessConsole console;
    SilentSound sound;
    Runtime rt(console, sound, RuntimeOptions{dir, dir, 1});
    SharedState s;
    tutor::Tutor t{rt, s, {}};
    try {
        tutor::loadStartFile(t);
    } catch (const FatalError& e) {
        VK_FUZZ_CHECK(e.file == "START.TT");
        VK_FUZZ_CHECK(std::string(e.what()).find('\n') == std::string::npos);
    }
    return 0;
}
