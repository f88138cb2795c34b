#!/usr/bin/env node
// Writes the web app manifest of each language the page speaks,
// manifest-LANG.webmanifest, from the template manifest.webmanifest and the
// page's own catalogues, and removes the template:
//   make-manifests.mjs STAGED_SITE
// The page names the manifest of the language in use.
import { readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const site = process.argv[2];
if (!site) {
  console.error("usage: make-manifests.mjs STAGED_SITE");
  process.exit(2);
}
const template = readFileSync(join(site, "manifest.webmanifest"), "utf8");
const catalogues = await import(pathToFileURL(join(site, "js", "languages.js")).href);
for (const [language, texts] of Object.entries(catalogues)) {
  const filled = template.replace("@language@", language)
    .replace("@manifestDescription@", JSON.stringify(texts.manifestDescription).slice(1, -1));
  JSON.parse(filled); // a manifest browsers can read, or the build stops here
  writeFileSync(join(site, `manifest-${language}.webmanifest`), filled);
}
rmSync(join(site, "manifest.webmanifest"));
