// Deal lines from the shipped tables: a malformed line is refused with a reason.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "solver/DealLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)solver::ParseDealLine(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
