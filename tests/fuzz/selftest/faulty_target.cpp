// A target with faults on purpose, so the suite sees the replay count a crash and a leak.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (text.find("CRASHES") != std::string_view::npos) std::abort();
  if (text.find("LEAKS") != std::string_view::npos) {
    static volatile int* lost;
    lost = new int[4];
    lost = nullptr;
  }
  return 0;
}
