#!/usr/bin/env bash
# Usage: contact-sheet.sh <pictures dir> <out.png>
# Lays every generated picture out on one sheet, small ones enlarged 3x (pixel for pixel)
# beside their real size, for reviewing the set together.
set -euo pipefail
dir="$1"
out="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
font="DejaVu-Sans"
small=()
large=()
while IFS= read -r f; do
  read -r w h < <(identify -format '%w %h\n' "$f" | head -n1)
  name="${f#"$dir"/}"
  if (( w <= 128 && h <= 128 )); then
    tile="$tmp/s-${#small[@]}.png"
    convert "$f" \( +clone -filter point -resize 300% \) -background none -gravity south +append \
      -background '#d8dde3' -alpha remove -alpha off "$tile"
    small+=(-label "$name ${w}x${h}" "$tile")
  else
    large+=(-label "$name ${w}x${h}" "$f")
  fi
done < <(find "$dir" -type f \( -name '*.png' -o -name '*.jpg' \) | sort)
montage -font "$font" -pointsize 11 "${small[@]}" -tile 6x -geometry '200x150>+8+8' -background '#d8dde3' "$tmp/small.png"
montage -font "$font" -pointsize 12 "${large[@]}" -tile 3x -geometry '360x360>+12+12' -background '#c4cbd3' "$tmp/large.png"
convert "$tmp/small.png" "$tmp/large.png" -gravity center -background '#c4cbd3' -append +repage "$out"
