// What the page's dialogs show: the level list, the help, the settings and
// the About box, each made afresh in the language in use when it opens.

import { About } from "./contract.js";
import { BuiltinLevel } from "./levels.js";
import { Languages, coreWords, languageName, t } from "./texts.js";

const $ = (id) => document.getElementById(id);

function element(tag, properties = {}, ...children) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

// --- levels -----------------------------------------------------------------

// `pack` lists the levels, `playing` is the level played, `progress` has
// the best counts; `choose(level)` plays a level, `share(level)` shares it.
export function showLevels({ pack, playing, progress, dialogs, choose, share }) {
  const list = $("level-list");
  list.replaceChildren();
  const groups = [{ folder: "", title: t("builtinSeries"), levels: [BuiltinLevel] }, ...pack.series];
  for (const series of groups) {
    const title = series.folder ? (t("series")[series.folder] ?? series.title) : series.title;
    const cards = element("ol", { className: "cards" });
    for (const level of series.levels) cards.append(levelCard(level, { playing, progress, choose, share }));
    list.append(element("section", {}, element("h3", { textContent: title }), cards));
  }
  dialogs.show("levels-dialog");
  list.querySelector(".current button")?.focus();
}

function levelCard(level, { playing, progress, choose, share }) {
  const item = element("li");
  item.dataset.level = level.id;
  const best = progress.best(level.id);
  if (best !== null) item.classList.add(best <= level.par ? "at-par" : "solved");
  if (level.id === playing.id) item.classList.add("current");
  const number = level.number ? String(level.number).padStart(3, "0") : "·";
  const name = level.number ? level.name : t("builtinName");
  const marks = best === null ? "" : best <= level.par ? "★" : "✓";
  const state = best === null ? "" : t(best <= level.par ? "solvedAtPar" : "solved");
  const button = element("button", { type: "button", className: "card" },
    element("span", { className: "number", textContent: number }),
    element("span", { className: "name", textContent: name }),
    element("span", { className: "par", textContent: t("par", level.par) }),
    element("span", { className: "best", textContent: best === null ? "" : t("best", best) }),
    element("span", { className: "mark", textContent: marks }));
  button.lastChild.setAttribute("aria-hidden", "true");
  button.setAttribute("aria-label", [number, name, t("par", level.par), best === null ? "" : t("best", best), state]
    .filter(Boolean).join(", "));
  button.addEventListener("click", () => choose(level));
  const link = element("button", { type: "button", className: "share", textContent: t("shareShort") });
  link.setAttribute("aria-label", t("shareLevel", name));
  link.title = t("shareLevel", name);
  link.addEventListener("click", () => share(level));
  item.append(button, link);
  return item;
}

// --- help -------------------------------------------------------------------

export function showHelp(dialogs) {
  const body = $("help-body");
  const table = (rows) => element("dl", { className: "keys" },
    ...rows.flatMap(([key, what]) => [element("dt", { textContent: key }), element("dd", { textContent: what })]));
  body.replaceChildren(
    element("p", { textContent: t("helpGoal") }),
    element("h3", { textContent: t("helpKeysTitle") }), table(t("helpKeys")),
    element("h3", { textContent: t("helpTouchTitle") }), table(t("helpTouch")),
    element("p", { textContent: t("helpMore") }),
    element("h3", { textContent: t("helpEditorTitle") }), table(t("helpEditor")));
  dialogs.show("help-dialog");
}

// --- settings ---------------------------------------------------------------

// `settings` are the player's; `onClose` runs when the dialog closes.
export function showSettings({ settings, dialogs, onClose }) {
  const form = $("settings-form");
  const choice = (name, label, options) => {
    const select = element("select", { id: `setting-${name}` },
      ...options.map(([value, text]) => element("option", { value, textContent: text })));
    select.value = settings.get(name);
    select.addEventListener("change", () => {
      settings.set(name, select.value);
      // The language words the dialog anew, in itself.
      if (name === "language") showSettings({ settings, dialogs, onClose });
    });
    return element("label", {}, element("span", { textContent: label }), select);
  };
  const sound = element("input", { type: "checkbox", id: "setting-sound", checked: settings.get("sound") });
  sound.addEventListener("change", () => settings.set("sound", sound.checked));
  const volume = element("input", { type: "range", id: "setting-volume", min: 0, max: 1, step: 0.05,
    value: settings.get("volume") });
  volume.addEventListener("input", () => settings.set("volume", Number(volume.value)));
  const names = Languages.map((language) => [language, languageName(language)]);
  form.replaceChildren(
    element("label", { className: "check" }, sound, element("span", { textContent: t("sound") })),
    element("label", {}, element("span", { textContent: t("volume") }), volume),
    choice("motion", t("motion"), [["system", t("motionSystem")], ["on", t("on")], ["off", t("off")]]),
    choice("theme", t("theme"), [["system", t("themeSystem")], ["light", t("themeLight")], ["dark", t("themeDark")]]),
    choice("language", t("language"), names));
  if (dialogs.open?.id !== "settings-dialog") dialogs.show("settings-dialog", onClose);
}

// --- About ------------------------------------------------------------------

export function showAbout(dialogs) {
  const words = coreWords().about;
  const paragraphs = words.makerInfo.split("\n").map((text) => element("p", { textContent: text }));
  const web = element("a", { href: About.webAddress, target: "_blank", rel: "noopener", textContent: About.webAddress });
  $("about-picture").alt = words.pictureName;
  $("about-body").replaceChildren(
    element("p", { textContent: words.copyright.replace("XXXX", String(new Date().getFullYear())) }),
    element("p", { textContent: words.comments }),
    element("p", {}, element("strong", { textContent: words.maker }), element("br"), words.motto),
    ...paragraphs,
    element("p", {}, web));
  dialogs.show("about-dialog");
}
