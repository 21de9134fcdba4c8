// Serves a static folder on 127.0.0.1 only, gzip-compressed where the client accepts it, as a
// static host would:  node serve.mjs SITE_DIR [PORT]  prints the address and serves until stopped.
import { createHash } from "node:crypto";
import { readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { types } from "./types.mjs";

const compressible = new Set([".html", ".css", ".js", ".mjs", ".json", ".webmanifest", ".wasm", ".svg"]);
// Each file is read, tagged and compressed once per version and then answered from memory, as
// a static host answers: a request costs a look at the file's size and time, so that the
// server's own latency is not what a page's loading measures. A rebuilt file is read anew.
const versions = new Map();
function version(file) {
  const { size, mtimeMs } = statSync(file);
  const known = versions.get(file);
  if (known && known.size === size && known.mtimeMs === mtimeMs) return known;
  const body = readFileSync(file);
  const tag = `"${createHash("sha1").update(body).digest("base64url")}"`;
  const fresh = { size, mtimeMs, body, tag, gzip: null };
  versions.set(file, fresh);
  return fresh;
}
const gzipped = (known) => (known.gzip ??= gzipSync(known.body, { level: 9 }));

// The file under `root` that `url` names, or null when it names something outside it.
function fileFor(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, "http://host").pathname);
  } catch {
    return null;
  }
  if (path.includes("\0")) return null;
  const file = normalize(join(root, path));
  return file === root || file.startsWith(root + sep) ? file : null;
}

function respond(root, request, response, onSent, fault) {
  if (request.method !== "GET" && request.method !== "HEAD") {
    response.writeHead(405, { Allow: "GET, HEAD" }).end();
    return;
  }
  const faulty = fault?.(new URL(request.url, "http://host").pathname);
  if (faulty) {
    response.writeHead(faulty.status ?? 200, { "Content-Type": faulty.type, "Cache-Control": "no-cache" }).end(faulty.body);
    return;
  }
  let file = fileFor(root, request.url);
  try {
    if (file === null) throw new Error("outside the site");
    if (statSync(file).isDirectory()) file = join(file, "index.html");
    const known = version(file);
    const { body, tag } = known;
    const type = extname(file);
    const headers = { "Content-Type": types[type] ?? "application/octet-stream", ETag: tag, "Cache-Control": "no-cache" };
    if (request.headers["if-none-match"] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    const gzip = compressible.has(type) && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "");
    const sent = gzip ? gzipped(known) : body;
    if (gzip) Object.assign(headers, { "Content-Encoding": "gzip", Vary: "Accept-Encoding" });
    response.writeHead(200, { ...headers, "Content-Length": sent.length });
    response.end(request.method === "HEAD" ? undefined : sent);
    onSent?.(request.url, request.method === "HEAD" ? 0 : sent.length);
  } catch {
    response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("Not found\n");
  }
}

// Starts serving `root`; resolves to the server and its address once it listens. `onSent`, if
// given, hears the path and the body's bytes of every file sent. `fault`, if given, is asked
// first with each request's path and may answer in place of the file, as a broken host or a
// captive portal does, with { status, type, body }.
export function serve(root, port = 0, onSent = undefined, fault = undefined) {
  const site = normalize(root).replace(/[\\/]+$/, "");
  const server = createServer((request, response) => respond(site, request, response, onSent, fault));
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

// Stops serving at once, open connections included, as a host that goes away does.
export function stop(server) {
  return new Promise((resolve) => {
    server.close(() => resolve());
    server.closeAllConnections();
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [root, port = "8080"] = process.argv.slice(2);
  const { url } = await serve(root, Number(port));
  console.log(`Muse is served at ${url} (Ctrl+C stops it)`);
}
