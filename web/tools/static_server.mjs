// A small static web server for the page: serves the files below one folder on 127.0.0.1 only,
// with the content types the page needs. Usage: node static_server.mjs <folder> [port]; port 0
// or none picks a free one. Prints the page's address once it listens.

import { createReadStream } from "node:fs";
import { stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const kArten = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".wasm": "application/wasm",
};

// Gives the file below `wurzel` that `pfad` (a URL path) names, or null when it lies outside.
function dateiZu(wurzel, pfad) {
  let entschluesselt;
  try {
    entschluesselt = decodeURIComponent(pfad);
  } catch {
    return null;
  }
  const datei = resolve(wurzel, "." + (entschluesselt.endsWith("/") ? entschluesselt + "index.html" : entschluesselt));
  return datei === wurzel || datei.startsWith(wurzel + sep) ? datei : null;
}

// Takes the folder to serve and a port (0: any free one); gives the listening http.Server.
// Rejects when the port cannot be bound.
export function startServer(folder, port = 0) {
  const wurzel = resolve(folder);
  const server = createServer(async (anfrage, antwort) => {
    const pfad = new URL(anfrage.url, "http://127.0.0.1").pathname;
    const datei = dateiZu(wurzel, pfad);
    if (anfrage.method !== "GET" && anfrage.method !== "HEAD") {
      antwort.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    const info = datei && (await stat(datei).catch(() => null));
    if (!info?.isFile()) {
      antwort.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("Nicht gefunden\n");
      return;
    }
    antwort.writeHead(200, {
      "Content-Type": kArten[extname(datei)] ?? "application/octet-stream",
      "Content-Length": info.size,
      "Cache-Control": "no-cache",
    });
    if (anfrage.method === "HEAD") antwort.end();
    else createReadStream(datei).pipe(antwort);
  });
  return new Promise((fertig, fehler) => {
    server.once("error", fehler);
    server.listen(port, "127.0.0.1", () => fertig(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = "0"] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node static_server.mjs <folder> [port]");
    process.exit(1);
  }
  const server = await startServer(folder, Number(port));
  console.log(`http://127.0.0.1:${server.address().port}/`);
}
