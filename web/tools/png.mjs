// Reading and writing the PNG files of the program's icon: 8-bit RGB or RGBA, not interlaced.

import { deflateSync, inflateSync } from "node:zlib";

const kSignatur = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

const kCrcTabelle = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(daten) {
  let c = 0xffffffff;
  for (const byte of daten) c = kCrcTabelle[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Takes a PNG file's bytes; gives {width, height, rgb}, rgb holding 3 bytes a pixel, row by row
// from the top (an alpha channel is dropped). Throws Error for anything but 8-bit RGB or RGBA
// without interlacing, or for damaged data.
export function decodePng(bytes) {
  if (!bytes.subarray(0, 8).equals(kSignatur)) throw new Error("not a PNG file");
  let kopf = null;
  const idat = [];
  for (let pos = 8; pos < bytes.length;) {
    const laenge = bytes.readUInt32BE(pos);
    const art = bytes.toString("latin1", pos + 4, pos + 8);
    const daten = bytes.subarray(pos + 8, pos + 8 + laenge);
    if (crc32(bytes.subarray(pos + 4, pos + 8 + laenge)) !== bytes.readUInt32BE(pos + 8 + laenge)) {
      throw new Error(`damaged PNG chunk ${art}`);
    }
    if (art === "IHDR") kopf = daten;
    if (art === "IDAT") idat.push(daten);
    pos += 12 + laenge;
  }
  if (!kopf) throw new Error("PNG without IHDR");
  const width = kopf.readUInt32BE(0), height = kopf.readUInt32BE(4);
  const [tiefe, farbart, , , zeilensprung] = kopf.subarray(8, 13);
  if (tiefe !== 8 || (farbart !== 2 && farbart !== 6) || zeilensprung !== 0) {
    throw new Error("only 8-bit RGB or RGBA PNG files without interlacing are read");
  }
  const bpp = farbart === 6 ? 4 : 3;
  const roh = inflateSync(Buffer.concat(idat));
  const zeile = width * bpp;
  if (roh.length !== height * (zeile + 1)) throw new Error("PNG image data of the wrong size");
  const pixel = Buffer.alloc(height * zeile);
  for (let y = 0; y < height; ++y) {
    const filter = roh[y * (zeile + 1)];
    for (let x = 0; x < zeile; ++x) {
      const a = x >= bpp ? pixel[y * zeile + x - bpp] : 0;
      const b = y > 0 ? pixel[(y - 1) * zeile + x] : 0;
      const c = x >= bpp && y > 0 ? pixel[(y - 1) * zeile + x - bpp] : 0;
      const vorhersage = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      if (vorhersage === undefined) throw new Error(`unknown PNG filter ${filter}`);
      pixel[y * zeile + x] = (roh[y * (zeile + 1) + 1 + x] + vorhersage) & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; ++i) pixel.copy(rgb, i * 3, i * bpp, i * bpp + 3);
  return { width, height, rgb };
}

// Gives the bytes of one PNG chunk: its length, the four-letter type `art`, `daten` and the
// checksum.
export function pngChunk(art, daten) {
  const rumpf = Buffer.concat([Buffer.from(art, "latin1"), daten]);
  const rahmen = Buffer.alloc(4);
  rahmen.writeUInt32BE(daten.length);
  const pruefsumme = Buffer.alloc(4);
  pruefsumme.writeUInt32BE(crc32(rumpf));
  return Buffer.concat([rahmen, rumpf, pruefsumme]);
}

// Takes {width, height, rgb} as decodePng gives it; gives the bytes of an 8-bit RGB PNG file.
export function encodePng({ width, height, rgb }) {
  const kopf = Buffer.alloc(13);
  kopf.writeUInt32BE(width, 0);
  kopf.writeUInt32BE(height, 4);
  kopf.set([8, 2, 0, 0, 0], 8);
  const roh = Buffer.alloc(height * (width * 3 + 1));
  for (let y = 0; y < height; ++y) rgb.copy(roh, y * (width * 3 + 1) + 1, y * width * 3, (y + 1) * width * 3);
  return Buffer.concat([kSignatur, pngChunk("IHDR", kopf),
    pngChunk("IDAT", deflateSync(roh, { level: 9 })), pngChunk("IEND", Buffer.alloc(0))]);
}

// Gives the image `bild` enlarged `faktor` times, each pixel a faktor x faktor block.
export function scaleUp(bild, faktor) {
  const width = bild.width * faktor, height = bild.height * faktor;
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const quelle = (Math.floor(y / faktor) * bild.width + Math.floor(x / faktor)) * 3;
      bild.rgb.copy(rgb, (y * width + x) * 3, quelle, quelle + 3);
    }
  }
  return { width, height, rgb };
}
