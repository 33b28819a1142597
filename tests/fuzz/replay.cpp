// Runs a fuzz target over every file of its corpus folders, so that the suite replays the
// inputs that matter without a fuzzing compiler. Each input runs in a child process of its own:
// a crash, an abort or a sanitizer report (leaks included) counts that input as failed, names
// it, and the replay goes on with the next.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Why the input failed, or empty when it passed.
std::string RunOne(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "cannot be read";
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return std::string("cannot fork: ") + std::strerror(errno);
  if (child == 0) {
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    std::exit(0);  // not _Exit: the leak check runs at exit
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return "lost its child process";
  if (WIFSIGNALED(status)) return std::string("killed by signal ") + strsignal(WTERMSIG(status));
  if (WEXITSTATUS(status) != 0) return "exited with " + std::to_string(WEXITSTATUS(status));
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    std::error_code ec;
    std::filesystem::recursive_directory_iterator walk(argv[i], ec);
    if (ec) {
      std::printf("%s: cannot be opened: %s\n", argv[i], ec.message().c_str());
      return 1;
    }
    for (const auto& entry : walk)
      if (entry.is_regular_file()) inputs.push_back(entry.path());
  }
  std::sort(inputs.begin(), inputs.end());
  int failed = 0;
  for (const auto& input : inputs) {
    const std::string why = RunOne(input);
    if (why.empty()) continue;
    ++failed;
    std::printf("FAILED %s: %s\n", input.c_str(), why.c_str());
  }
  std::printf("%d passed, %d failed\n", static_cast<int>(inputs.size()) - failed, failed);
  return inputs.empty() || failed > 0 ? 1 : 0;
}
