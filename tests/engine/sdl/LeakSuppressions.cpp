// SDL leaves one libdbus buffer behind when its video fails to start (the no-display test);
// the leak is theirs, not ours. Read by LeakSanitizer in the sanitizer build.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
