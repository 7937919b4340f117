// The tools that put the page together and serve it: the icon files and the static server.

import assert from "node:assert/strict";
import { mkdtemp, mkdir, readFile, rm, writeFile } from "node:fs/promises";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";
import { deflateSync } from "node:zlib";
import { kSite } from "./harness.mjs";
import { decodePng, encodePng, pngChunk, scaleUp } from "../tools/png.mjs";
import { startServer } from "../tools/static_server.mjs";

const kIcon = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "build", "default",
  "packaging", "tovalin.png");

function pixel(bild, x, y) {
  const i = (y * bild.width + x) * 3;
  return [...bild.rgb.subarray(i, i + 3)];
}

describe("icon", () => {
  test("the desktop's icon file reads as its pixel map", async () => {
    const symbol = decodePng(await readFile(kIcon));
    assert.deepEqual([symbol.width, symbol.height], [32, 32]);
    // K black frame, green field, red "1,2" (row 5), blue "km" (row 19).
    const kPunkte = [[0, 0, [0, 0, 0]], [31, 31, [0, 0, 0]], [1, 1, [0, 255, 0]],
      [6, 5, [255, 0, 0]], [15, 5, [255, 0, 0]], [13, 19, [0, 0, 255]], [14, 19, [0, 255, 0]]];
    for (const [x, y, farbe] of kPunkte) assert.deepEqual(pixel(symbol, x, y), farbe, `${x}, ${y}`);
  });

  test("the page's icons are the desktop's icon enlarged pixel by pixel", async () => {
    const symbol = decodePng(await readFile(kIcon));
    for (const groesse of [32, 192, 512]) {
      const bild = decodePng(await readFile(join(kSite, `tovalin-${groesse}.png`)));
      assert.deepEqual([bild.width, bild.height], [groesse, groesse]);
      const faktor = groesse / 32;
      for (let y = 0; y < groesse; ++y) {
        for (let x = 0; x < groesse; ++x) {
          assert.deepEqual(pixel(bild, x, y), pixel(symbol, Math.floor(x / faktor), Math.floor(y / faktor)),
            `${groesse}: ${x}, ${y}`);
        }
      }
    }
  });

  test("an image written and read again keeps every pixel", () => {
    const rgb = Buffer.from(Array.from({ length: 5 * 3 * 3 }, (_, i) => (i * 37) % 256));
    const bild = { width: 5, height: 3, rgb };
    assert.deepEqual(decodePng(encodePng(bild)), bild);
    assert.deepEqual(pixel(scaleUp(bild, 2), 9, 5), pixel(bild, 4, 2));
  });

  // A PNG file of one pixel from its header fields after width and height and its raw rows.
  function einPixel(kopf, roh) {
    const ihdr = Buffer.alloc(13);
    ihdr.writeUInt32BE(1, 0);
    ihdr.writeUInt32BE(1, 4);
    ihdr.set(kopf, 8);
    return Buffer.concat([encodePng({ width: 1, height: 1, rgb: Buffer.alloc(3) }).subarray(0, 8),
      pngChunk("IHDR", ihdr), pngChunk("IDAT", deflateSync(Buffer.from(roh))),
      pngChunk("IEND", Buffer.alloc(0))]);
  }

  test("a damaged or unknown file is refused", () => {
    const beschaedigt = Buffer.from(einPixel([8, 2, 0, 0, 0], [0, 1, 2, 3]));
    beschaedigt[41] ^= 0xff;
    const kFaelle = [
      [Buffer.from("GIF89a"), "not a PNG file"],
      [beschaedigt, "damaged PNG chunk IDAT"],
      [einPixel([16, 2, 0, 0, 0], [0, 0, 1, 0, 2, 0, 3]), "only 8-bit RGB or RGBA PNG files without interlacing are read"],
      [einPixel([8, 3, 0, 0, 0], [0, 1]), "only 8-bit RGB or RGBA PNG files without interlacing are read"],
      [einPixel([8, 2, 0, 0, 1], [0, 1, 2, 3]), "only 8-bit RGB or RGBA PNG files without interlacing are read"],
      [einPixel([8, 2, 0, 0, 0], [7, 1, 2, 3]), "unknown PNG filter 7"],
      [einPixel([8, 2, 0, 0, 0], [0, 1, 2]), "PNG image data of the wrong size"],
    ];
    for (const [datei, meldung] of kFaelle) assert.throws(() => decodePng(datei), { message: meldung });
    assert.deepEqual(decodePng(einPixel([8, 6, 0, 0, 0], [0, 1, 2, 3, 4])).rgb, Buffer.from([1, 2, 3]),
      "RGBA loses its alpha");
  });
});

describe("static server", () => {
  let ordner, server, port;
  before(async () => {
    ordner = await mkdtemp(join(tmpdir(), "tovalin-server-"));
    await mkdir(join(ordner, "seite"));
    await writeFile(join(ordner, "seite", "index.html"), "<!doctype html>");
    await writeFile(join(ordner, "seite", "main.js"), "export {};");
    await writeFile(join(ordner, "seite", "manifest.webmanifest"), "{}");
    await writeFile(join(ordner, "seite", "kern.wasm"), "\0asm");
    await writeFile(join(ordner, "geheim.txt"), "nicht ausliefern");
    server = await startServer(join(ordner, "seite"));
    port = server.address().port;
  });
  after(async () => {
    await new Promise((fertig) => server.close(fertig));
    await rm(ordner, { recursive: true, force: true });
  });

  // Sends the path exactly as given, without the normalising a URL would do.
  function hole(pfad, method = "GET") {
    return new Promise((fertig, fehler) => {
      const anfrage = request({ host: "127.0.0.1", port, path: pfad, method }, (antwort) => {
        let text = "";
        antwort.on("data", (teil) => { text += teil; });
        antwort.on("end", () => fertig({ status: antwort.statusCode,
          art: antwort.headers["content-type"], text }));
      });
      anfrage.on("error", fehler);
      anfrage.end();
    });
  }

  const kFaelle = [
    ["/", 200, "text/html; charset=utf-8"],
    ["/index.html?v=2", 200, "text/html; charset=utf-8"],
    ["/main.js", 200, "text/javascript; charset=utf-8"],
    ["/manifest.webmanifest", 200, "application/manifest+json"],
    ["/kern.wasm", 200, "application/wasm"],
    ["/fehlt.js", 404],
    ["/../geheim.txt", 404],
    ["/%2e%2e/geheim.txt", 404],
    ["/..%2fgeheim.txt", 404],
    ["/%E0%A4%A", 404],
  ];

  test("serves the folder's files with their types and nothing outside it", async () => {
    for (const [pfad, status, art] of kFaelle) {
      const antwort = await hole(pfad);
      assert.equal(antwort.status, status, pfad);
      if (art) assert.equal(antwort.art, art, pfad);
      assert.ok(!antwort.text.includes("nicht ausliefern"), pfad);
    }
    assert.equal((await hole("/main.js", "POST")).status, 405);
  });

  test("listens on 127.0.0.1 only", () => {
    assert.equal(server.address().address, "127.0.0.1");
  });
});
