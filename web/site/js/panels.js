// What the page's dialogs show: the level list, the help, the settings and
// the About box, each made afresh in the language in use when it opens.

import { Texts } from "./contract.js";
import { BuiltinLevel } from "./levels.js";
import { Catalogue, t, useLanguage, applyTexts } from "./texts.js";
import { sharePackLevel } from "./sharing.js";

const $ = (id) => document.getElementById(id);

function element(tag, properties = {}, ...children) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

// --- levels -----------------------------------------------------------------

export function showLevels(app) {
  const list = $("level-list");
  list.replaceChildren();
  const groups = [{ folder: "", title: t("builtinSeries"), levels: [BuiltinLevel] }, ...app.pack.series];
  for (const series of groups) {
    const title = series.folder ? (t("series")[series.folder] ?? series.title) : series.title;
    const cards = element("ol", { className: "cards" });
    for (const level of series.levels) cards.append(levelCard(app, level));
    list.append(element("section", {}, element("h3", { textContent: title }), cards));
  }
  app.dialogs.show("levels-dialog");
  list.querySelector(".current button")?.focus();
}

function levelCard(app, level) {
  const item = element("li");
  item.dataset.level = level.id;
  const best = app.progress.best(level.id);
  if (best !== null) item.classList.add(best <= level.par ? "at-par" : "solved");
  if (level.id === app.level.id) item.classList.add("current");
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
  button.addEventListener("click", () => app.choose(level));
  const share = element("button", { type: "button", className: "share", textContent: t("shareShort") });
  share.setAttribute("aria-label", t("shareLevel", name));
  share.title = t("shareLevel", name);
  share.addEventListener("click", () => sharePackLevel(app, level));
  item.append(button, share);
  return item;
}

// --- help -------------------------------------------------------------------

export function showHelp(app) {
  const body = $("help-body");
  const table = (rows) => element("dl", { className: "keys" },
    ...rows.flatMap(([key, what]) => [element("dt", { textContent: key }), element("dd", { textContent: what })]));
  body.replaceChildren(
    element("p", { textContent: t("helpGoal") }),
    element("h3", { textContent: t("helpKeysTitle") }), table(t("helpKeys")),
    element("h3", { textContent: t("helpTouchTitle") }), table(t("helpTouch")),
    element("p", { textContent: t("helpMore") }),
    element("h3", { textContent: t("helpEditorTitle") }), table(t("helpEditor")));
  app.dialogs.show("help-dialog");
}

// --- settings ---------------------------------------------------------------

export function showSettings(app) {
  const settings = app.settings;
  const form = $("settings-form");
  const choice = (name, label, options) => {
    const select = element("select", { id: `setting-${name}` },
      ...options.map(([value, text]) => element("option", { value, textContent: text })));
    select.value = settings.get(name);
    select.addEventListener("change", () => {
      settings.set(name, select.value);
      if (name === "language") {
        useLanguage(select.value);
        applyTexts();
        showSettings(app);
      }
    });
    return element("label", {}, element("span", { textContent: label }), select);
  };
  const sound = element("input", { type: "checkbox", id: "setting-sound", checked: settings.get("sound") });
  sound.addEventListener("change", () => settings.set("sound", sound.checked));
  const volume = element("input", { type: "range", id: "setting-volume", min: 0, max: 1, step: 0.05,
    value: settings.get("volume") });
  volume.addEventListener("input", () => settings.set("volume", Number(volume.value)));
  const names = Object.keys(Catalogue).map((language) => [language, { de: "Deutsch", en: "English" }[language]]);
  form.replaceChildren(
    element("label", { className: "check" }, sound, element("span", { textContent: t("sound") })),
    element("label", {}, element("span", { textContent: t("volume") }), volume),
    choice("motion", t("motion"), [["system", t("motionSystem")], ["on", t("on")], ["off", t("off")]]),
    choice("theme", t("theme"), [["system", t("themeSystem")], ["light", t("themeLight")], ["dark", t("themeDark")]]),
    choice("language", t("language"), names));
  if (app.dialogs.open?.id !== "settings-dialog") app.dialogs.show("settings-dialog", () => app.draw());
}

// --- About ------------------------------------------------------------------

export function showAbout(app) {
  const paragraphs = Texts.makerInfo.split("\n").map((text) => element("p", { textContent: text }));
  const web = element("a", { href: Texts.webAddress, target: "_blank", rel: "noopener", textContent: Texts.webAddress });
  $("about-body").replaceChildren(
    element("p", { textContent: Texts.copyright.replace("XXXX", String(new Date().getFullYear())) }),
    element("p", { textContent: Texts.comments }),
    element("p", {}, element("strong", { textContent: Texts.maker }), element("br"), Texts.motto),
    ...paragraphs,
    element("p", {}, web));
  app.dialogs.show("about-dialog");
}
