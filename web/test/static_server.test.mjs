// The static server that serves the page.

import assert from "node:assert/strict";
import { mkdtemp, mkdir, rm, writeFile } from "node:fs/promises";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { startServer } from "../tools/static_server.mjs";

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
