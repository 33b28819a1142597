/*
 * Exercises the file helpers and the file request, mostly against a temporary folder. The helpers
 * report failure through their result, false or an empty optional, so the tests check return
 * values instead of catching exceptions. A FileRequest takes a path or a file URL, works while the
 * test polls done() or calls Wait(), and then offers either its bytes or an error text.
 */
#include "engine/data/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Files, WriteReadCopyDelete) {
  TempFolder folder;
  fs::path nested = folder / "a/b/c";
  EXPECT_TRUE(Files::CreateFolder(nested));
  EXPECT_TRUE(Files::CreateFolder(nested)) << "an existing folder is fine";

  fs::path file = nested / "x.bin";
  EXPECT_FALSE(Files::Exists(file));
  // Longer than the next write, so leftover bytes would show if the file weren't cut to its new
  // length.
  EXPECT_TRUE(Files::WriteBytes(file, Bytes("first, longer content")));
  EXPECT_TRUE(Files::WriteBytes(file, Bytes("second")));
  EXPECT_EQ(Files::ReadBytes(file), Bytes("second")) << "a write replaces the old content";
  EXPECT_TRUE(Files::Exists(file));
  EXPECT_FALSE(Files::Exists(nested)) << "a folder is not a file";

  fs::path copy = folder / "copy.bin";
  EXPECT_TRUE(Files::CopyNoOverwrite(file, copy));
  // Changes the source first, so a copy that did overwrite would be seen as "third" in the target.
  Files::WriteBytes(file, Bytes("third"));
  EXPECT_FALSE(Files::CopyNoOverwrite(file, copy));
  EXPECT_EQ(Files::ReadBytes(copy), Bytes("second")) << "an existing target is left alone";
  EXPECT_FALSE(Files::CopyNoOverwrite(folder / "none", folder / "none2"));

  EXPECT_TRUE(Files::Delete(file));
  EXPECT_FALSE(Files::Delete(file));
  EXPECT_FALSE(Files::ReadBytes(file));
}

TEST(Files, FailuresReportByResult) {
  TempFolder folder;
  Files::WriteBytes(folder / "plain", Bytes("x"));
  // A plain file stands where a folder is needed, which fails even for a user with full rights.
  EXPECT_FALSE(Files::CreateFolder(folder / "plain" / "sub"));
  EXPECT_FALSE(Files::WriteBytes(folder / "plain" / "sub" / "f", Bytes("x")));
  EXPECT_FALSE(Files::Delete(folder.path())) << "Delete removes files only";
  EXPECT_TRUE(fs::exists(folder.path()));
}

TEST(Files, LocalPaths) {
  // Two slashes belong to the scheme and the rest is the path, so a name right after them gives a
  // relative path, and extra leading slashes shrink to one.
  struct Case {
    const char* in;
    std::optional<fs::path> out;
  } cases[] = {
      {"file:///data/Sound/click.wav", fs::path("/data/Sound/click.wav")},
      {"file:////data/x.png", fs::path("/data/x.png")},
      {"file://assets/StreamingAssets/ey", fs::path("assets/StreamingAssets/ey")},
      {"/plain/path", fs::path("/plain/path")},
      {"relative/path", fs::path("relative/path")},
      {"https://example.org/a.png", std::nullopt},
      {"file://", std::nullopt},
      {"", std::nullopt},
  };
  for (auto& c : cases) EXPECT_EQ(Files::LocalPath(c.in), c.out) << c.in;
}

TEST(Files, ReadOnlyFolderIsUnderTheAssetsRoot) {
  fs::path before = Files::assetsRoot();
  Files::SetAssetsRoot("/opt/game/assets");
  EXPECT_EQ(Files::readOnlyDataPath(), fs::path("/opt/game/assets/StreamingAssets"));
  // The root is shared by the whole program, so it is put back for the tests that follow.
  Files::SetAssetsRoot(before);
}

// Polls once a millisecond for about 2 s before giving up. A failed ASSERT leaves just this
// helper, not the calling test.
void WaitDone(const FileRequest& request) {
  for (int i = 0; i < 2000 && !request.done(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(request.done());
}

TEST(FileRequest, ReadsAFileByUrl) {
  TempFolder folder;
  Files::WriteBytes(folder / "ey", Bytes("1,2,3\n4,5,6\n"));
  FileRequest request("file://" + (folder / "ey").string());
  WaitDone(request);
  EXPECT_EQ(request.error(), "");
  EXPECT_EQ(request.text(), "1,2,3\n4,5,6\n");
  EXPECT_EQ(request.path(), folder / "ey");
}

TEST(FileRequest, MissingFileIsAnError) {
  TempFolder folder;
  FileRequest request((folder / "absent.wav").string());
  WaitDone(request);
  EXPECT_NE(request.error(), "");
  EXPECT_TRUE(request.bytes().empty());
}

TEST(FileRequest, RemoteUrlIsAnError) {
  FileRequest request("http://example.org/x");
  request.Wait();
  EXPECT_TRUE(request.done());
  EXPECT_NE(request.error().find("local"), std::string::npos);
}

}  // namespace
}  // namespace engine
