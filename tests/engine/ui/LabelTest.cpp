/*
 * Checks text from its colour codes to the drawn items. ParseColorCodes splits a string into runs,
 * LayOutText places the runs on lines at one size, and FitText looks for the largest size that
 * fits a box, ending the text with an ellipsis when even the smallest is too big. These are tested
 * as plain functions with a fixed Measure, so widths can be worked out by hand. The Label tests
 * then go through a whole frame and read the backend's draw list, and also cover languages, fonts
 * and the reuse of rendered text.
 */
#include <algorithm>

#include "UIFixture.h"
#include "engine/core/Log.h"
#include "engine/data/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace engine::test {
namespace {

// The headless backend's metrics: 0.55 × size per character, lines 1.2 × size.
Size Measure(int size, const std::string& s) {
  const std::string text = StripColorCodes(s);
  const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xc0) != 0x80; });
  return {static_cast<int>(std::ceil(characters * 0.55 * size)), static_cast<int>(1.2 * size)};
}

// One character of three bytes in UTF-8, so it costs the width of a single letter.
const std::string kEllipsis = "\xe2\x80\xa6";
// 61 characters: 202 px at the smallest size.
const std::string kLongWord = "Herausforderungskalenderbenachrichtigungseinstellungsschalter";

struct CodeCase {
  const char* text;
  std::vector<TextRun> runs;
};

const Color kRed = Color::FromRgb(0xff001e), kGreen = Color::FromRgb(0x17b146);

TEST(ColorCodesTest, SplitsTextIntoColouredRuns) {
  // Codes nest: [-] ends the innermost colour and returns to the one around it, which is why "c"
  // is red again after the green "b". With no colour open, [-] just disappears.
  const CodeCase cases[] = {
      {"plain", {{"plain", {}, false}}},
      {"[ff001e]-5[-]", {{"-5", kRed, true}}},
      {"Score [17b146]+10[-] now", {{"Score ", {}, false}, {"+10", kGreen, true}, {" now", {}, false}}},
      {"[ff001e]a[17b146]b[-]c[-]d", {{"a", kRed, true}, {"b", kGreen, true}, {"c", kRed, true}, {"d", {}, false}}},
      {"[zz0000]x[-]", {{"[zz0000]x", {}, false}}},  // not a code: shown as it is
      {"[-]stray", {{"stray", {}, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseColorCodes(c.text), c.runs);
  }
}

TEST(TextLayoutTest, WrapsWithinTheWidthAtSpacesAndBetweenCjkCharacters) {
  // Nine characters fit in 100 px. "one two" takes 77, while "three four" would need 110, so those
  // two words land on separate lines.
  auto layout = LayOutText(ParseColorCodes("one two three four"), 20, 100, Measure);  // 11 px a character
  ASSERT_EQ(layout.lineWidths.size(), 3u);
  for (int w : layout.lineWidths) EXPECT_LE(w, 100);
  EXPECT_EQ(layout.runs[0].text, "one two");
  EXPECT_EQ(layout.runs[2].text, "four");
  EXPECT_EQ(layout.height, 3 * 24);

  // Four characters of 11 px in a width of 25: two fit on a line.
  auto cjk = LayOutText(ParseColorCodes("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xae"), 20, 25, Measure);
  EXPECT_GE(cjk.lineWidths.size(), 2u) << "text without spaces must still wrap";

  // A width of 0 sets no limit, so everything stays on one line: six characters with the spaces,
  // 66 px.
  auto coloured = LayOutText(ParseColorCodes("a [ff001e]bb[-] c"), 20, 0, Measure);
  ASSERT_EQ(coloured.runs.size(), 3u);
  EXPECT_EQ(coloured.runs[1].x, coloured.runs[0].width + 11) << "the space between runs was lost";
  EXPECT_EQ(coloured.width, 11 * 6);
  EXPECT_TRUE(coloured.runs[1].coloured);
}

TEST(TextLayoutTest, ShrinksUntilTheTextFitsItsBox) {
  struct Case {
    const char* text;
    int boxW, boxH;
    bool wrap;
  };
  for (Case c : {Case{"Congratulation! Check new card back in option", 300, 60, true},
                 Case{"A very long single line that must shrink", 200, 40, false},
                 Case{"short", 300, 60, true}}) {
    SCOPED_TRACE(c.text);
    // The sizes tried lie between 30 and 6. The single line of 40 characters takes 22 px for each
    // pixel of size, so size 9 needs about 198 of its 200 px and size 10 would need 220.
    auto layout = FitText(ParseColorCodes(c.text), 30, 6, c.boxW, c.boxH, c.wrap, Measure);
    EXPECT_LE(layout.width, c.boxW);
    EXPECT_LE(layout.height, c.boxH);
    if (!c.wrap) EXPECT_EQ(layout.lineWidths.size(), 1u);
    // The largest size that fits: one pixel larger would not.
    if (layout.pixelSize < 30) {
      // Laid out under the same wrapping rule as the fit, with 0 for no wrapping; otherwise the
      // two sizes could not be compared.
      auto bigger = LayOutText(ParseColorCodes(c.text), layout.pixelSize + 1, c.wrap ? c.boxW : 0, Measure);
      EXPECT_TRUE(bigger.width > c.boxW || bigger.height > c.boxH);
    } else {
      EXPECT_STREQ(c.text, "short");
    }
  }
}

TEST(TextLayoutTest, TextTooLongAtTheSmallestSizeEndsWithAnEllipsisInsideItsBox) {
  struct Case {
    const char* name;
    std::string text;
    int boxW, boxH;
    bool wrap;
    std::vector<std::string> runs;  // what is drawn, run by run
  };
  // At size 6 a box of 100 px holds 30 characters, so 29 letters and the ellipsis remain. After
  // "Score" and a space there is room for 23 letters. A box 14 px high holds two lines of 7, so
  // the ellipsis goes on the second line and the rest is dropped. A height of 0 sets no limit, and
  // there each line is cut by itself.
  const Case cases[] = {
      {"one word", kLongWord, 100, 40, true, {"Herausforderungskalenderbenac" + kEllipsis}},
      {"one line", "Benachrichtigung f\xc3\xbcr die Tagesaufgabe einschalten", 100, 40, false,
       {"Benachrichtigung f\xc3\xbcr die Tage" + kEllipsis}},
      {"lines past the height", "one two three four five six seven eight nine ten eleven twelve thirteen", 40, 14, true,
       {"one two", "three four" + kEllipsis}},
      {"coloured run", "[ff001e]" + kLongWord + "[-] tail", 100, 40, false, {"Herausforderungskalenderbenac" + kEllipsis}},
      {"after a coloured run", "[ff001e]Score[-] " + kLongWord, 100, 40, false,
       {"Score", "Herausforderungskalende" + kEllipsis}},
      {"every line too wide", kLongWord + "\n" + kLongWord, 50, 0, false,
       {"Herausforderun" + kEllipsis, "Herausforderun" + kEllipsis}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto layout = FitText(ParseColorCodes(c.text), 30, 6, c.boxW, c.boxH, c.wrap, Measure);
    EXPECT_EQ(layout.pixelSize, 6);
    std::vector<std::string> drawn;
    for (const auto& run : layout.runs) {
      drawn.push_back(run.text);
      EXPECT_LE(run.x + run.width, c.boxW) << run.text << " runs past its box";
      // The width must be measured again after the cut, or centring and later runs would use the
      // old one.
      EXPECT_EQ(run.width, Measure(6, run.text).w);
    }
    EXPECT_EQ(drawn, c.runs);
    EXPECT_LE(layout.width, c.boxW);
    if (c.boxH > 0) EXPECT_LE(layout.height, c.boxH);
    EXPECT_EQ(layout.height, static_cast<int>(layout.lineWidths.size()) * layout.lineHeight);
  }
}

TEST(TextLayoutTest, EllipsisKeepsTheColourAndWholeCharactersOfTheRunItEnds) {
  auto coloured = FitText(ParseColorCodes("[ff001e]" + kLongWord + "[-]"), 30, 6, 100, 40, false, Measure);
  ASSERT_EQ(coloured.runs.size(), 1u);
  EXPECT_TRUE(coloured.runs[0].coloured);
  EXPECT_EQ(coloured.runs[0].color, kRed);

  std::string japanese;  // 40 characters of three bytes each
  for (int i = 0; i < 40; ++i) japanese += "\xe6\x97\xa5";
  // Fifteen characters fit in 50 px at size 6, so 14 are kept before the ellipsis. Cutting by
  // bytes could leave a broken UTF-8 sequence at the end.
  auto cut = FitText(ParseColorCodes(japanese), 30, 6, 50, 40, false, Measure);
  ASSERT_EQ(cut.runs.size(), 1u);
  const std::string& text = cut.runs[0].text;
  ASSERT_GE(text.size(), kEllipsis.size());
  EXPECT_EQ(text.substr(text.size() - kEllipsis.size()), kEllipsis);
  EXPECT_EQ((text.size() - kEllipsis.size()) % 3, 0u) << "a character was cut in half";
  EXPECT_LE(cut.width, 50);
}

class LabelTest : public UITest {
 protected:
  // The localization table is shared by the whole process, so a language or text left in it would
  // reach the next test. This puts back an empty table and English.
  ~LabelTest() override {
    Localization::Main().LoadText("KEY,English\n");
    Localization::Main().SetLanguage("English");
  }
  Label* MakeLabel(const std::string& text, int w, int h) {
    auto* label = Make("label")->AddComponent<Label>();
    label->SetSize(w, h);
    // The largest size the label may use; a tight box makes the layout go below it.
    label->SetFontSize(30);
    label->SetText(text);
    return label;
  }
  // The texture path of rendered text is "text:" and the run's string, so this gives what was
  // drawn, run by run in draw order. Items without a known texture are skipped.
  std::vector<std::string> DrawnTexts() const {
    std::vector<std::string> out;
    for (const auto& item : backend.lastDrawList().items)
      if (auto* t = backend.texture(item.texture)) out.push_back(t->path);
    return out;
  }
};

TEST_F(LabelTest, DrawsColouredRunsInsideItsBox) {
  MakeLabel("Score [ff001e]-5[-]", 300, 50);
  Frame();
  const auto& items = backend.lastDrawList().items;
  ASSERT_EQ(DrawnTexts(), (std::vector<std::string>{"text:Score", "text:-5"}));
  EXPECT_EQ(items[0].color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(items[1].color, kRed);
  // Centred in the box from x 210 to 510: nothing outside it.
  for (const auto& item : items) {
    EXPECT_GE(item.dst.x, 210);
    EXPECT_LE(item.dst.x + item.dst.w, 510);
    // The box is 50 high around the screen's middle at 640, so it reaches from 615 to 665.
    EXPECT_GE(item.dst.y, 615);
    EXPECT_LE(item.dst.y + item.dst.h, 665);
  }
  // The margin on the left must equal the one on the right, give or take a pixel of rounding.
  EXPECT_NEAR(items[0].dst.x - 210, 510 - (items[1].dst.x + items[1].dst.w), 1) << "not centred";
}

TEST_F(LabelTest, LongTextShrinksAndWrapsSoNothingIsCutOff) {
  // At size 30 a line holds 12 characters, which makes four lines of 36 px, far more than the 80
  // px of the box. Wrapping alone is therefore not enough.
  Label* label = MakeLabel("You are running an unfinished game.", 200, 80);
  Frame();
  EXPECT_LT(label->layout().pixelSize, 30);
  EXPECT_GT(label->layout().lineWidths.size(), 1u);
  for (const auto& item : backend.lastDrawList().items) {
    EXPECT_GE(item.dst.x, 260);
    EXPECT_LE(item.dst.x + item.dst.w, 460);
    EXPECT_GE(item.dst.y, 600);
    EXPECT_LE(item.dst.y + item.dst.h, 680);
  }
}

TEST_F(LabelTest, TextTooLongEvenAtTheSmallestSizeEndsWithAnEllipsisInItsBox) {
  Label* label = MakeLabel(kLongWord, 100, 40);
  Frame();
  EXPECT_EQ(label->layout().pixelSize, 6);
  EXPECT_LE(label->layout().width, 100);
  EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"text:Herausforderungskalenderbenac" + kEllipsis}));
  for (const auto& item : backend.lastDrawList().items) {
    EXPECT_GE(item.dst.x, 310);
    EXPECT_LE(item.dst.x + item.dst.w, 410);
  }
}

TEST_F(LabelTest, AMinimumScaleCutsALongLineWhileItIsStillReadable) {
  // The 41 characters would need size 8 to fit 200 px. The minimum scale stops the shrinking at 30
  // × 0.8 = 24, where the line is about 541 px long and has to be cut.
  Label* label = MakeLabel("a-very-long-photo-name-from-a-holiday.jpg", 200, 40);
  label->SetWrap(false);
  label->SetMinScale(0.8f);
  Frame();
  EXPECT_EQ(label->layout().pixelSize, 24) << "shrunk to 80 % of 30 and no further";
  EXPECT_LE(label->layout().width, 200);
  ASSERT_EQ(DrawnTexts().size(), 1u);
  EXPECT_TRUE(DrawnTexts()[0].ends_with(kEllipsis)) << DrawnTexts()[0];
}

TEST_F(LabelTest, ALabelKeyedWhileItsSceneIsBuiltShowsTheLanguageSetBeforeItWasCreated) {
  Localization::Main().LoadText("KEY,English,German\nOptions,Options,Optionen\n");
  Label* label = nullptr;
  {
    // The batch must end before the frame below. Key and language are both set before OnCreate
    // runs, so a label that reacted to later language changes alone would miss German.
    engine::CreationBatch batch;  // as a scene is built: OnCreate runs at its end
    label = MakeLabel("", 300, 50);
    label->SetKey("Options");
    Localization::Main().SetLanguage("German");  // the controller applies the stored language
  }
  Frame();
  EXPECT_EQ(label->text(), "Optionen");
}

TEST_F(LabelTest, LocalizedLabelRetextsAndChangesFontWithTheLanguage) {
  Localization::Main().LoadText("KEY,English,French,Japanese\nsolved,solved,r\xc3\xa9solu,\xe8\xa7\xa3\xe6\xb1\xba\n");
  Label* label = MakeLabel("", 300, 50);
  // The key is looked up in the current language's column and again on a language change, with no
  // further call on the label.
  label->SetKey("solved");
  Frame();
  EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"text:solved"}));
  Localization::Main().SetLanguage("French");
  Frame();
  EXPECT_EQ(label->text(), "r\xc3\xa9solu");
  EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"text:r\xc3\xa9solu"}));
  Localization::Main().SetLanguage("Japanese");
  Frame();
  EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"text:\xe8\xa7\xa3\xe6\xb1\xba"}));
  // The font changes along with the text, because the CJK font is a different file from the Latin
  // one.
  EXPECT_EQ(ui->fonts().ForLanguage("Japanese"), ui->fonts().cjk());
  EXPECT_NE(ui->fonts().cjk(), ui->fonts().latin());

  label->SetText("12");  // a plain text stops following the key
  Localization::Main().SetLanguage("English");
  Frame();
  EXPECT_EQ(label->text(), "12");
}

TEST_F(LabelTest, RenderedTextIsSharedAndReused) {
  Label* clock = MakeLabel("00:01", 200, 40);
  Label* other = MakeLabel("00:01", 200, 40);
  // Moved away so that the two labels do not cover each other; text, font size and box stay equal.
  other->object().localPosition = {0, 100, 0};
  Frame();
  EXPECT_EQ(ui->text().renders(), 1) << "two labels with one text rendered it twice";
  clock->SetText("00:02");
  Frame();
  clock->SetText("00:01");
  Frame();
  // One render for "00:01" and one for "00:02". Going back to the first text must find it still
  // kept, although no label had changed to it in between.
  EXPECT_EQ(ui->text().renders(), 2) << "text shown before was rendered again";
}

TEST_F(LabelTest, ClockTextDoesNotPileUpTextures) {
  Label* clock = MakeLabel("00:00", 200, 40);
  Frame();
  const int before = backend.liveTextures();
  for (int second = 1; second < 1000; ++second) {
    // Seconds are not padded, yet the 999 texts all differ, from "0:1" to "16:39", so none can be
    // served from an earlier render.
    clock->SetText(std::to_string(second / 60) + ":" + std::to_string(second % 60));
    Frame();
  }
  // Textures of texts no longer shown may be kept up to the idle limit. The growth is bound by
  // that, however many texts have passed through.
  EXPECT_LE(backend.liveTextures() - before, static_cast<int>(TextCache::kIdleLimit) + 1);
  EXPECT_GE(ui->text().renders(), 999) << "every new text is rendered";
}

TEST(FontsTest, CjkTextOrLanguageTakesTheCjkFont) {
  Fonts fonts({TOLVAREN_SOURCE_DIR "/CMakeLists.txt"}, {TOLVAREN_SOURCE_DIR "/README.md"});  // any two files
  struct Case {
    const char* language;
    const char* text;
    bool cjk;
  };
  // Either the language or the characters can ask for the CJK font: Korean does so with an empty
  // text, and Japanese script does so under English. Cyrillic stays with the Latin font.
  for (Case c : {Case{"English", "Options", false}, Case{"Russian", "\xd0\x9e\xd0\xba", false},
                 Case{"Japanese", "OK", true}, Case{"ChineseTraditional", "1", true}, Case{"Korean", "", true},
                 Case{"English", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", true},  // a language named in its own script
                 Case{"French", "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4", true}}) {
    SCOPED_TRACE(std::string(c.language) + " / " + c.text);
    EXPECT_EQ(fonts.ForText(c.language, c.text), c.cjk ? fonts.cjk() : fonts.latin());
  }
}

TEST(FontsTest, MissingFontIsLoggedOnceWithItsPackage) {
  LogCapture log;
  Fonts fonts({"/nonexistent/DejaVuSans.ttf"}, {"/nonexistent/NotoSansCJK-Regular.ttc"});
  EXPECT_EQ(fonts.latin(), "");
  // One entry for each of the two font families, naming the package to install, and an empty path
  // as the result.
  EXPECT_EQ(log.entries().size(), 2u);
  EXPECT_TRUE(log.Contains("fonts-dejavu-core"));
  EXPECT_TRUE(log.Contains("fonts-noto-cjk"));
}

}  // namespace
}  // namespace engine::test
