// Renders packaging/icons from its three drawings. Run it after changing one; it needs Debian's librsvg2-bin.
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";

process.chdir(new URL("../packaging/icons", import.meta.url).pathname);

const render = (drawing, height) => execFileSync("rsvg-convert", ["--height", String(height), drawing]);
const icon = (size) => render("icon.svg", size);

function icnsChunk(type, body) {
  const head = Buffer.alloc(8, type);
  head.writeUInt32BE(body.length + 8, 4);
  return Buffer.concat([head, body]);
}

function ico(sizes) {
  const pictures = sizes.map(icon);
  let offset = 6 + 16 * sizes.length;
  const entries = sizes.map((size, index) => {
    const entry = Buffer.from([size % 256, size % 256, 0, 0, 1, 0, 32, 0, ...Array(8).fill(0)]);
    entry.writeUInt32LE(pictures[index].length, 8);
    entry.writeUInt32LE(offset, 12);
    offset += pictures[index].length;
    return entry;
  });
  return Buffer.concat([Buffer.from([0, 0, 1, 0, sizes.length, 0]), ...entries, ...pictures]);
}

const icnsSizes = Object.entries({ ic11: 32, ic07: 128, ic08: 256, ic09: 512 });
const files = {
  "32x32.png": icon(32),
  "128x128.png": icon(128),
  "128x128@2x.png": icon(256),
  "icon.icns": icnsChunk("icns", Buffer.concat(icnsSizes.map(([type, size]) => icnsChunk(type, icon(size))))),
  "icon.ico": ico([16, 32, 48, 256]),
  "tray.png": render("tray.svg", 36),
  "tray-update.png": render("tray-update.svg", 36),
};
for (const [name, bytes] of Object.entries(files)) writeFileSync(name, bytes);
