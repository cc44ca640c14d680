#!/bin/sh
# Regenerates the hicolor PNGs from the SVG. The PNGs are committed, so
# rsvg-convert (Debian: librsvg2-bin) is needed only when the drawing changes.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
name=org.tarnix.Tarnix
svg="$here/$name.svg"

command -v rsvg-convert >/dev/null 2>&1 || {
    echo "render-icons.sh: rsvg-convert not found (apt-get install librsvg2-bin)" >&2
    exit 1
}

for size in 16 32 48 64 128 256; do
    out="$here/hicolor/${size}x${size}/apps"
    mkdir -p "$out"
    # Write to a temp file first so a failed render never leaves a truncated PNG.
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$out/$name.png.tmp" "$svg"
    mv -f "$out/$name.png.tmp" "$out/$name.png"
done
