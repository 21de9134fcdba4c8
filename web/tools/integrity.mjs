import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";

// The integrity of a file, as the page's fetch and the worker check it: its SHA-256 digest.
export const integrity = (file) => `sha256-${createHash("sha256").update(readFileSync(file)).digest("base64")}`;
