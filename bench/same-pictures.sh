#!/usr/bin/env bash
# Usage: same-pictures.sh BEFORE_BINARY AFTER_BINARY OUTDIR
# Screenshots of the menu and of a mission at every quality level from both
# builds (fixed step, same seed, under Xvfb), and how many pixels differ.
set -u
before="$1"; after="$2"; out="$3"; mkdir -p "$out"
shot() { # binary name args...
  local bin="$1" name="$2"; shift 2
  xvfb-run -a -s '-screen 0 1280x720x24' "$bin" --prefs "$out/$name.db" --fixed-dt 0.02 --seed 3 \
    --screenshot "$out/$name.png" "$@" > /dev/null 2>&1
  rm -f "$out/$name.db"
}
for q in 0 1 2; do
  for who in before after; do
    bin=$before; [ $who = after ] && bin=$after
    shot "$bin" "menu-q$q-$who" --scene MainMenu --set quality=$q --frames 90
    shot "$bin" "assault-q$q-$who" --mission assault:1@0 --autoplay --set quality=$q --frames 400
    shot "$bin" "tdm-q$q-$who" --mission tdm:1@0 --autoplay --set quality=$q --frames 400
  done
done
python3 - "$out" <<'PY'
import sys, zlib, struct, pathlib
def pixels(path):
    data = pathlib.Path(path).read_bytes()
    pos, chunks, w, h = 8, [], 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR": w, h = struct.unpack(">II", body[:8])
        if kind == b"IDAT": chunks.append(body)
        pos += 12 + n
    raw = zlib.decompress(b"".join(chunks))
    return w, h, raw  # filtered rows; equal files decode equal
out = pathlib.Path(sys.argv[1])
for before in sorted(out.glob("*-before.png")):
    after = pathlib.Path(str(before).replace("-before", "-after"))
    a, b = pixels(before), pixels(after)
    same = a == b
    print(f"{before.name.replace('-before.png', '')}: {'same' if same else 'DIFFERENT'} ({a[0]}x{a[1]})")
PY
