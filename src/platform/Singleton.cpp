/*
 * Collects the reset functions that manager types register once, and keeps them after ForgetAll
 * for later resets.
 */
#include "platform/Singleton.h"

namespace platform {
namespace {

std::vector<void (*)()>& Forgetters() {
  static std::vector<void (*)()> forgetters;
  return forgetters;
}

}  // namespace

void Singletons::Register(void (*forget)()) { Forgetters().push_back(forget); }

void Singletons::ForgetAll() {
  for (auto forget : Forgetters()) forget();
}

}  // namespace platform
