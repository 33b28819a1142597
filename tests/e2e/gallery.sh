# The art gallery: --gallery draws the sheet at 1× and 2× pixel scale and quits with 0; the 2×
# sheet is exactly twice the 1× one in each direction and shows the same picture, and neither is
# blank (a missing atlas or a failed draw leaves the sheet black).
source "$(dirname "$0")/lib.bash" "$@"

"$program" --gallery "$work/one.png" >"$work/one.log" 2>&1 ||
  fail "--gallery exited $?: $(tail -3 "$work/one.log")"
"$program" --gallery "$work/two.png" --scale 2 >"$work/two.log" 2>&1 ||
  fail "--gallery --scale 2 exited $?: $(tail -3 "$work/two.log")"
read -r w1 h1 < <(identify -format "%w %h" "$work/one.png")
read -r w2 h2 < <(identify -format "%w %h" "$work/two.png")
[ "$w2" -eq $((2 * w1)) ] && [ "$h2" -eq $((2 * h1)) ] ||
  fail "2x sheet is ${w2}x${h2}, 1x is ${w1}x${h1}"

# Light pixels (card faces, captions, light panels) cover a good part of the sheet.
light=$(convert "$work/one.png" -colorspace Gray -threshold 80% -format "%[fx:mean]" info:)
awk -v l="$light" 'BEGIN { exit !(l > 0.1) }' ||
  fail "the sheet is almost dark: $light of it is light"

# Halved, the 2x sheet matches the 1x one but for edge smoothing.
convert "$work/two.png" -resize 50% "$work/half.png"
error=$(compare -metric RMSE "$work/one.png" "$work/half.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
awk -v e="$error" 'BEGIN { exit !(e < 0.06) }' ||
  fail "the 2x sheet differs from the 1x one (RMSE $error)"
echo "ok: ${w1}x${h1} and ${w2}x${h2}, light $light, RMSE $error"
