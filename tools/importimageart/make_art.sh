#!/bin/sh
# Draws the image import overlay's pictures: the rotate cursor (16 x 16, hot spot at the
# centre) and the round valid and cancel buttons (25 x 25). Output: src/rendering/ImportImageArt.
set -e
out="${1:-$(dirname "$0")/../../src/rendering/ImportImageArt}"
mkdir -p "$out"
convert -size 16x16 xc:none -fill none -stroke white -strokewidth 3 -draw "arc 2,2 13,13 200,500" \
    -stroke black -strokewidth 1 -draw "arc 2,2 13,13 200,500" \
    -fill black -stroke white -strokewidth 0.5 -draw "polygon 9,0 14,4 9,7" \
    -strip PNG32:"$out/cursor_rotate.png"
convert -size 25x25 xc:none -fill "#3aa85a" -stroke "#2a7a42" -strokewidth 1 -draw "circle 12,12 12,1" \
    -fill none -stroke white -strokewidth 2.5 -draw "polyline 7,13 11,17 18,8" \
    -strip PNG32:"$out/valid.png"
convert -size 25x25 xc:none -fill "#d84a3a" -stroke "#a0352a" -strokewidth 1 -draw "circle 12,12 12,1" \
    -fill none -stroke white -strokewidth 2.5 -draw "line 8,8 16,16" -draw "line 16,8 8,16" \
    -strip PNG32:"$out/cancel.png"
