// Every SVG the game ships must stay inside what SDL2_image's small rasteriser draws: anything
// else (text, filters, masks, clip paths, patterns, references, CSS) is silently dropped there,
// so a sprite would look right in an editor and wrong in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Matching is by whole name and case: "lineargradient" or a prefixed "svg:rect" is not in the list
// and gets reported.
constexpr std::array kAllowedElements{
    std::string_view{"svg"},     std::string_view{"g"},        std::string_view{"defs"},
    std::string_view{"path"},    std::string_view{"rect"},     std::string_view{"circle"},
    std::string_view{"ellipse"}, std::string_view{"line"},     std::string_view{"polyline"},
    std::string_view{"polygon"}, std::string_view{"linearGradient"}, std::string_view{"radialGradient"},
    std::string_view{"stop"},
};

constexpr std::array kForbiddenAttributes{
    std::string_view{"class"}, std::string_view{"filter"}, std::string_view{"mask"},
    std::string_view{"clip-path"},
};

// Templated on the length because the two lists differ in size.
template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The colon keeps "sodipodi:namedview" in one piece and the hyphen does the same for "clip-path";
// otherwise only a part of the name would be looked up. The cast is needed because isalnum is
// undefined for negative char values.
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '-' || c == '_' || c == '.';
}

// Reads the tags of one document and lists what falls outside the subset, one line each,
// naming the element. Comments, the XML declaration and closing tags are skipped.
std::vector<std::string> SubsetProblems(std::string_view text) {
  std::vector<std::string> problems;
  bool sawRoot = false;
  std::size_t i = 0;
  // Moves the scan position i behind the next occurrence of the given end, or to the end of the
  // text when there is none, which also finishes the outer loop. The result tells whether the end
  // was found.
  auto skipPast = [&](std::string_view end) {
    std::size_t at = text.find(end, i);
    i = at == std::string_view::npos ? text.size() : at + end.size();
    return at != std::string_view::npos;
  };
  // Jumps from one '<' to the next, so character data between tags is not examined.
  while ((i = text.find('<', i)) != std::string_view::npos) {
    std::string_view rest = text.substr(i);
    // Has to be tested before the general "<!" branch, which would match a comment too. Searching
    // for the full "-->" keeps tags written inside a comment from being taken for elements.
    if (rest.starts_with("<!--")) {
      if (!skipPast("-->")) problems.push_back("unterminated comment");
      continue;
    }
    if (rest.starts_with("<?") || rest.starts_with("</")) {
      skipPast(">");
      continue;
    }
    // These constructs are reported once and then passed over up to the next '>', so the CDATA
    // case, whose first '>' is the one in "]]>", yields a single problem.
    if (rest.starts_with("<!")) {
      problems.push_back("markup declaration or CDATA section");
      skipPast(">");
      continue;
    }
    std::size_t p = i + 1;
    while (p < text.size() && IsNameChar(text[p])) ++p;
    std::string element{text.substr(i + 1, p - i - 1)};
    if (!Contains(kAllowedElements, element)) problems.push_back("<" + element + "> is not drawn by the game");
    bool hasViewBox = false;
    // Walks the attributes up to the '>' of the tag. Quoted values are jumped over whole, so
    // neither a '>' nor a forbidden word inside one counts: fill="url(#filter)" contributes only
    // the name "fill".
    while (p < text.size() && text[p] != '>') {
      // Steps over the spaces between attributes and the slash of a self-closing tag.
      if (!IsNameChar(text[p])) {
        ++p;
        continue;
      }
      std::size_t start = p;
      while (p < text.size() && IsNameChar(text[p])) ++p;
      std::string attribute{text.substr(start, p - start)};
      if (attribute == "viewBox") hasViewBox = true;
      if (Contains(kForbiddenAttributes, attribute))
        problems.push_back("<" + element + "> has the attribute " + attribute);
      while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
      if (p < text.size() && text[p] == '=') {
        ++p;
        while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
        if (p < text.size() && (text[p] == '"' || text[p] == '\'')) {
          // The value ends at the same kind of quote that opened it, so the other kind may appear
          // inside. Without a closing quote p goes to the end of the text: <path d="M0 0 is then
          // reported below as never closed.
          std::size_t close = text.find(text[p], p + 1);
          p = close == std::string_view::npos ? text.size() : close + 1;
        }
      }
    }
    if (p >= text.size()) problems.push_back("<" + element + "> is never closed");
    // Only the first element is judged as the root. The else keeps a wrong root from also being
    // blamed for a missing viewBox, so each such document gives one report.
    if (!sawRoot) {
      sawRoot = true;
      if (element != "svg") problems.push_back("the document does not start with <svg>");
      else if (!hasViewBox) problems.push_back("<svg> has no viewBox");
    }
    // p stands on the closing '>' or at the end of the text, so the next search cannot find this
    // tag again.
    i = p;
  }
  // Reached with no element at all, for example for an empty file, which would otherwise pass as
  // having no problems.
  if (!sawRoot) problems.push_back("no <svg> element");
  return problems;
}

struct Case {
  const char* name;
  const char* svg;
  const char* problem;  // a part of the expected report; empty when the document is clean
};

// Uses each allowed element at least once, so dropping one from the list fails the "clean" case.
// The raw strings need the svg delimiter because values such as "rotate(3)" contain a parenthesis
// followed by a quote, which would end a plain raw string early.
constexpr const char* kClean =
    R"svg(<?xml version="1.0"?><!-- made by hand, <text> in a comment is fine -->)svg"
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)svg"
    R"svg(<defs><linearGradient id="a"><stop offset="0" stop-color="#fff"/></linearGradient>)svg"
    R"svg(<radialGradient id="b"/></defs><g opacity="0.5" transform="rotate(3)"><path d="M0 0H5"/>)svg"
    R"svg(<rect width="2" height="2" fill="url(#a)"/><circle r="1"/><ellipse rx="1" ry="2"/>)svg"
    R"svg(<line x2="3"/><polyline points="0,0 1,1"/><polygon points="0,0 1,1 1,0"/></g></svg>)svg";

class SvgSubsetScanner : public testing::TestWithParam<Case> {};

TEST_P(SvgSubsetScanner, ReportsExactlyWhatTheRasteriserCannotDraw) {
  const Case& c = GetParam();
  std::vector<std::string> problems = SubsetProblems(c.svg);
  std::string all;
  for (const std::string& p : problems) all += p + "; ";
  if (std::string_view{c.problem}.empty()) {
    EXPECT_TRUE(problems.empty()) << all;
  } else {
    // Demands exactly one problem, so a single mistake must not set off further reports. Being an
    // ASSERT, it also guards the access to problems[0] that follows.
    ASSERT_EQ(problems.size(), 1u) << all;
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << all;
  }
}

// A macro, since only literals join with the literals next to them at compile time. It supplies a
// valid root with a viewBox, so whatever is reported comes from the rest of the document.
#define SVG_OPEN R"(<svg width="4" height="4" viewBox="0 0 4 4">)"

INSTANTIATE_TEST_SUITE_P(
    Documents, SvgSubsetScanner,
    testing::Values(
        Case{"clean", kClean, ""},
        Case{"text", SVG_OPEN "<text x=\"1\">A</text></svg>", "<text>"},
        Case{"tspan", SVG_OPEN "<g><tspan/></g></svg>", "<tspan>"},
        Case{"style_element", SVG_OPEN "<style>.a{fill:red}</style></svg>", "<style>"},
        Case{"filter_element", SVG_OPEN "<defs><filter id=\"f\"/></defs></svg>", "<filter>"},
        Case{"mask_element", SVG_OPEN "<mask id=\"m\"/></svg>", "<mask>"},
        Case{"clip_path_element", SVG_OPEN "<clipPath id=\"c\"/></svg>", "<clipPath>"},
        Case{"pattern", SVG_OPEN "<defs><pattern id=\"p\"/></defs></svg>", "<pattern>"},
        Case{"use", SVG_OPEN "<use href=\"#a\"/></svg>", "<use>"},
        Case{"symbol", SVG_OPEN "<symbol id=\"s\"/></svg>", "<symbol>"},
        Case{"image", SVG_OPEN "<image href=\"a.png\"/></svg>", "<image>"},
        Case{"foreign_object", SVG_OPEN "<foreignObject/></svg>", "<foreignObject>"},
        Case{"editor_metadata", SVG_OPEN "<sodipodi:namedview/></svg>", "<sodipodi:namedview>"},
        Case{"class_attribute", SVG_OPEN "<path class=\"x\" d=\"M0 0\"/></svg>", "attribute class"},
        Case{"filter_attribute", SVG_OPEN "<g filter=\"url(#f)\"></g></svg>", "attribute filter"},
        Case{"mask_attribute", SVG_OPEN "<rect mask=\"url(#m)\"/></svg>", "attribute mask"},
        Case{"clip_path_attribute", SVG_OPEN "<rect clip-path=\"url(#c)\"/></svg>", "attribute clip-path"},
        Case{"forbidden_word_inside_a_value", SVG_OPEN "<path d=\"M0 0\" fill=\"url(#filter)\"/></svg>", ""},
        Case{"single_quoted_value_with_tag", SVG_OPEN "<path d='M0 0' fill='#000'/></svg>", ""},
        Case{"no_view_box", "<svg width=\"4\" height=\"4\"><path d=\"M0 0\"/></svg>", "no viewBox"},
        Case{"not_svg", "<g><path d=\"M0 0\"/></g>", "does not start with <svg>"},
        Case{"cdata", SVG_OPEN "<![CDATA[ x ]]></svg>", "CDATA"},
        Case{"truncated", SVG_OPEN "<path d=\"M0 0", "never closed"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string{info.param.name}; });

TEST(SvgSubsetAssets, EveryShippedSvgIsDrawnCompletelyByTheGame) {
  const fs::path assets = fs::path{TOLVAREN_SOURCE_DIR} / "assets";
  // Stops here when the folder is absent, because the directory iterator would throw on it.
  ASSERT_TRUE(fs::is_directory(assets)) << assets;
  int files = 0;
  // Problems from all the files are gathered into one text, so a single run names every sprite
  // that needs work instead of stopping at the first.
  std::string report;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator{assets}) {
    // The extension is compared exactly, so on this check "card.SVG" would not count as an SVG.
    if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
    ++files;
    std::ifstream in{entry.path(), std::ios::binary};
    std::ostringstream text;
    text << in.rdbuf();
    // The scanner works on views into a temporary string, which is fine because the problems it
    // returns are strings of their own.
    for (const std::string& problem : SubsetProblems(text.str()))
      report += fs::relative(entry.path(), assets).string() + ": " + problem + "\n";
  }
  // The card atlas alone holds well over a hundred sprites; finding none means a wrong folder.
  EXPECT_GT(files, 100) << "SVG files found under " << assets;
  EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
