/*
 * Turns colour-coded UTF-8 text into placed runs that fit a box. ParseColorCodes splits the text
 * into runs by colour, LayOutText cuts those into words and spaces, wraps them and gives each
 * visible run a line and an x, and FitText repeats that at different pixel sizes. If even the
 * smallest size spills, lines are dropped or cut with an ellipsis. Sizes come from the caller's
 * MeasureFn, and placed runs stay in line order, which the ellipsis code relies on.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

namespace engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "[rrggbb]" at `at`: the colour, or false.
bool ReadCode(std::string_view text, size_t at, uint32_t& rgb) {
  // The length test comes first, so the fixed offsets after it stay inside the text.
  if (at + 8 > text.size() || text[at] != '[' || text[at + 7] != ']') return false;
  rgb = 0;
  for (size_t i = at + 1; i < at + 7; ++i) {
    int d = HexDigit(text[i]);
    if (d < 0) return false;
    rgb = rgb << 4 | static_cast<uint32_t>(d);
  }
  return true;
}

bool IsClose(std::string_view text, size_t at) { return text.substr(at, 3) == "[-]"; }

// Length in bytes of the UTF-8 sequence starting with `lead` (1 for a stray byte).
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xf0) return 4;
  if (lead >= 0xe0) return 3;
  if (lead >= 0xc0) return 2;
  return 1;
}

// The length of `s` picks the decoding, so it must hold exactly one sequence and not be empty. The
// bytes e4 b8 ad give 4 << 12 | 0x38 << 6 | 0x2d = 0x4e2d.
uint32_t CodePoint(std::string_view s) {
  auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i])); };
  switch (s.size()) {
    case 2: return (b(0) & 0x1f) << 6 | (b(1) & 0x3f);
    case 3: return (b(0) & 0x0f) << 12 | (b(1) & 0x3f) << 6 | (b(2) & 0x3f);
    case 4: return (b(0) & 0x07) << 18 | (b(1) & 0x3f) << 12 | (b(2) & 0x3f) << 6 | (b(3) & 0x3f);
    default: return b(0);
  }
}

// Scripts written without spaces: a line may break between any two of their characters.
bool BreaksAnywhere(uint32_t cp) {
  return (cp >= 0x2e80 && cp <= 0x9fff) || (cp >= 0xac00 && cp <= 0xd7af) || (cp >= 0xf900 && cp <= 0xfaff) ||
         (cp >= 0xff00 && cp <= 0xffef) || (cp >= 0x20000 && cp <= 0x2fa1f);
}

// Text from a single run; `run` is the index into the input runs and leads back to the colour.
struct Piece {
  size_t run;
  std::string text;
};

// The smallest thing wrapping moves as a whole. A word whose colour changes inside has several
// pieces, so a colour code never opens a place to break.
struct Unit {
  enum Kind { Word, Space, Newline } kind = Word;
  std::vector<Piece> pieces;
  int width = 0;
};

void Append(Unit& unit, size_t run, std::string_view bytes) {
  if (unit.pieces.empty() || unit.pieces.back().run != run) unit.pieces.push_back({run, {}});
  unit.pieces.back().text.append(bytes);
}

// `current` carries over from one run to the next: "ab [ff0000]cd[-]ef" gives the word "ab", a
// space, and one word with the pieces "cd" and "ef".
std::vector<Unit> SplitUnits(const std::vector<TextRun>& runs) {
  std::vector<Unit> units;
  Unit current;
  auto flush = [&] {
    if (!current.pieces.empty()) units.push_back(std::move(current));
    current = Unit{};
  };
  for (size_t r = 0; r < runs.size(); ++r) {
    std::string_view text = runs[r].text;
    for (size_t i = 0; i < text.size();) {
      // Limited to the bytes left, for a sequence cut short at the end of the run.
      size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
      std::string_view ch = text.substr(i, n);
      i += n;
      if (ch == "\n") {
        flush();
        units.push_back({Unit::Newline, {}, 0});
      } else if (ch == " ") {
        if (current.kind != Unit::Space) flush();
        current.kind = Unit::Space;
        Append(current, r, ch);
      } else if (BreaksAnywhere(CodePoint(ch))) {
        // Flushing before and after makes the character a word of its own, so a line can break on
        // either side of it.
        flush();
        Append(current, r, ch);
        flush();
      } else {
        if (current.kind != Unit::Word) flush();
        Append(current, r, ch);
      }
    }
  }
  flush();
  return units;
}

constexpr char kEllipsis[] = "\xe2\x80\xa6";

// Drops the last character of `text`, a whole UTF-8 sequence.
void PopCharacter(std::string& text) {
  // Steps back over continuation bytes (10xxxxxx) to just after the lead byte, which the resize
  // then drops too.
  size_t n = text.size();
  while (n > 0 && (static_cast<unsigned char>(text[n - 1]) & 0xc0) == 0x80) --n;
  text.resize(n > 0 ? n - 1 : 0);
}

// Cuts `line` from its end until what is left and an ellipsis end within `boxW`. The ellipsis
// takes the colour of the run it ends.
void EndLineWithEllipsis(TextLayout& layout, int line, int boxW, const MeasureFn& measure) {
  auto& runs = layout.runs;
  auto lineEnd = [&] {
    return std::find_if(runs.begin(), runs.end(), [&](const PlacedRun& r) { return r.line > line; });
  };
  for (;;) {
    // Looked up again on each pass, because erasing a run invalidates iterators.
    auto end = lineEnd();
    // Nothing is left on this line, so the ellipsis stands alone at x 0, even if it is wider than
    // the box. This also ends the loop, as every other pass that does not return removes a run or
    // a character.
    if (end == runs.begin() || std::prev(end)->line != line) {
      int w = measure(layout.pixelSize, kEllipsis).w;
      runs.insert(end, {kEllipsis, {}, false, line, 0, w});
      layout.lineWidths[line] = w;
      return;
    }
    PlacedRun& last = *std::prev(end);
    while (!last.text.empty() && last.text.back() == ' ') last.text.pop_back();
    if (last.text.empty()) {
      runs.erase(std::prev(end));
      continue;
    }
    // Trailing spaces are gone by now, so the ellipsis follows a visible character directly.
    std::string ended = last.text + kEllipsis;
    int w = measure(layout.pixelSize, ended).w;
    if (last.x + w <= boxW) {
      last.text = std::move(ended);
      last.width = w;
      layout.lineWidths[line] = last.x + w;
      return;
    }
    PopCharacter(last.text);
  }
}

// Text that does not fit even at its smallest size: the lines that fit the height stay, and
// each line too wide, and the last one kept when lines were dropped, ends with an ellipsis.
void EndWithEllipsis(TextLayout& layout, int boxW, int boxH, const MeasureFn& measure) {
  const int lines = static_cast<int>(layout.lineWidths.size());
  int kept = lines;
  // A box 50 high with lines of 20 keeps 50 / 20 = 2 of them. At least one line stays, even in a
  // box lower than a line.
  if (boxH > 0 && layout.height > boxH) kept = std::clamp(boxH / std::max(1, layout.lineHeight), 1, lines);
  std::erase_if(layout.runs, [&](const PlacedRun& r) { return r.line >= kept; });
  layout.lineWidths.resize(kept);
  for (int l = 0; l < kept; ++l)
    if ((boxW > 0 && layout.lineWidths[l] > boxW) || (l == kept - 1 && kept < lines))
      EndLineWithEllipsis(layout, l, boxW > 0 ? boxW : std::numeric_limits<int>::max(), measure);
  layout.width = layout.lineWidths.empty() ? 0 : *std::max_element(layout.lineWidths.begin(), layout.lineWidths.end());
  layout.height = kept * layout.lineHeight;
}

}  // namespace

// Codes nest: in "[ff0000]a[00ff00]b[-]c" the b is green and the c red again. A close with nothing
// open is dropped from the text, and a colour left open runs to the end.
std::vector<TextRun> ParseColorCodes(std::string_view text) {
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  std::string pending;
  auto emit = [&] {
    if (pending.empty()) return;
    if (stack.empty())
      runs.push_back({std::move(pending), Color{}, false});
    else
      runs.push_back({std::move(pending), stack.back(), true});
    // The string was moved from, so its content is unspecified until cleared.
    pending.clear();
  };
  for (size_t i = 0; i < text.size();) {
    uint32_t rgb;
    if (ReadCode(text, i, rgb)) {
      emit();
      stack.push_back(Color::FromRgb(rgb));
      i += 8;
    } else if (IsClose(text, i)) {
      emit();
      if (!stack.empty()) stack.pop_back();
      i += 3;
    } else {
      // Copying single bytes is fine here, as no byte of a multi-byte UTF-8 character equals '['.
      pending.push_back(text[i++]);
    }
  }
  emit();
  return runs;
}

bool HasCjk(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    size_t n = std::min(SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    if (n > 1 && BreaksAnywhere(CodePoint(utf8.substr(i, n)))) return true;
    i += n;
  }
  return false;
}

std::string StripColorCodes(std::string_view text) {
  std::string out;
  for (auto& run : ParseColorCodes(text)) out += run.text;
  return out;
}

TextLayout LayOutText(const std::vector<TextRun>& runs, int pixelSize, int wrapWidth, const MeasureFn& measure) {
  TextLayout layout;
  layout.pixelSize = pixelSize;
  layout.lineHeight = measure(pixelSize, "Ag").h;
  // Spaces are measured between two letters and never rendered on their own: a string that
  // starts with a space is not something every text backend measures right.
  const int space = std::max(0, measure(pixelSize, "a a").w - measure(pixelSize, "aa").w);

  // These widths, summed piece by piece, only decide where lines break. The placed runs are
  // measured again below, once neighbouring pieces of the same run have been joined.
  std::vector<Unit> units = SplitUnits(runs);
  for (auto& unit : units)
    for (auto& piece : unit.pieces)
      unit.width += unit.kind == Unit::Space ? space * static_cast<int>(piece.text.size()) : measure(pixelSize, piece.text).w;

  std::vector<std::vector<Piece>> lines(1);
  int lineWidth = 0;
  bool lineHasWord = false;
  // Works back through as many pieces as needed, since the spaces may span several runs.
  auto dropTrailingSpaces = [](std::vector<Piece>& line) {
    while (!line.empty()) {
      auto& text = line.back().text;
      while (!text.empty() && text.back() == ' ') text.pop_back();
      if (!text.empty()) break;
      line.pop_back();
    }
  };
  auto newLine = [&] {
    lines.emplace_back();
    lineWidth = 0;
    lineHasWord = false;
  };
  for (auto& unit : units) {
    if (unit.kind == Unit::Newline) {
      newLine();
      continue;
    }
    // With a wrap width of 100, a line at 80 including its space, and a word of 30, 110 is too
    // much and the word moves down. A word wider than the box stays where no word precedes it and
    // overflows, which FitText then sees as not fitting.
    if (unit.kind == Unit::Word && wrapWidth > 0 && lineHasWord && lineWidth + unit.width > wrapWidth) {
      dropTrailingSpaces(lines.back());
      newLine();
    }
    // Spaces at the start of a later line are skipped, whether it came from wrapping or a newline;
    // those opening the first line are kept as an indent.
    if (unit.kind == Unit::Space && wrapWidth > 0 && !lineHasWord && lines.size() > 1) continue;
    for (auto& piece : unit.pieces) lines.back().push_back(std::move(piece));
    lineWidth += unit.width;
    lineHasWord = lineHasWord || unit.kind == Unit::Word;
  }

  for (size_t l = 0; l < lines.size(); ++l) {
    auto& line = lines[l];
    if (wrapWidth > 0) dropTrailingSpaces(line);
    int x = 0;
    for (size_t i = 0; i < line.size();) {
      size_t run = line[i].run;
      std::string text;
      for (; i < line.size() && line[i].run == run; ++i) text += line[i].text;
      size_t first = text.find_first_not_of(' ');
      // A run of spaces only moves x on and places nothing.
      if (first == std::string::npos) {
        x += space * static_cast<int>(text.size());
        continue;
      }
      // Outer spaces become distance instead of text: " ab " with spaces of 5 and "ab" 20 wide
      // places a run at x 5 with width 20 and leaves x at 30.
      size_t last = text.find_last_not_of(' ');
      x += space * static_cast<int>(first);
      std::string body = text.substr(first, last + 1 - first);
      int w = measure(pixelSize, body).w;
      layout.runs.push_back({std::move(body), runs[run].color, runs[run].coloured, static_cast<int>(l), x, w});
      x += w + space * static_cast<int>(text.size() - 1 - last);
    }
    layout.lineWidths.push_back(x);
    layout.width = std::max(layout.width, x);
  }
  // Text with nothing visible has no height, though lineWidths still holds an entry per line.
  bool empty = layout.runs.empty();
  layout.height = empty ? 0 : static_cast<int>(lines.size()) * layout.lineHeight;
  return layout;
}

TextLayout FitText(const std::vector<TextRun>& runs, int maxPixelSize, int minPixelSize, int boxW, int boxH,
                   bool wrap, const MeasureFn& measure) {
  auto layOut = [&](int size) { return LayOutText(runs, size, wrap ? boxW : 0, measure); };
  auto fits = [&](const TextLayout& l) { return (boxW <= 0 || l.width <= boxW) && (boxH <= 0 || l.height <= boxH); };
  minPixelSize = std::max(1, std::min(minPixelSize, maxPixelSize));
  TextLayout best = layOut(maxPixelSize);
  if (fits(best)) return best;
  // With equal limits the layout above was already the smallest one and is reused.
  if (maxPixelSize > minPixelSize) best = layOut(minPixelSize);
  if (!fits(best)) {
    EndWithEllipsis(best, boxW, boxH, measure);
    return best;
  }
  // Larger text never fits where smaller text does not, so a bisection finds the largest size.
  int lo = minPixelSize, hi = maxPixelSize - 1;
  // `best` is the layout at size `lo` throughout, starting with the one at minPixelSize that was
  // just found to fit.
  while (lo < hi) {
    // Rounded up so that each step makes progress: with lo 10 and hi 11, rounding down would try
    // 10 again without end.
    int mid = (lo + hi + 1) / 2;
    TextLayout l = layOut(mid);
    if (fits(l)) {
      lo = mid;
      best = std::move(l);
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace engine
