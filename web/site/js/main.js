// Starts the page: the player's settings (language, colours) first, so the
// first picture is already in them, then the game.

import { App } from "./app.js";
import { BoardView } from "./board-view.js";
import { Files, Texts } from "./contract.js";
import { Settings } from "./settings.js";
import { applyTexts, useLanguage } from "./texts.js";

const settings = new Settings();
document.documentElement.dataset.theme = settings.get("theme");
useLanguage(settings.get("language"));
applyTexts();

const picture = document.getElementById("about-picture");
picture.src = Files.aboutPicture;
picture.srcset = `${Files.aboutPicture} 1x, ${Files.doubleAboutPicture} 2x`;
picture.alt = Texts.pictureName;

const app = new App(new BoardView(document.getElementById("board")), settings);
globalThis.tumblo = app; // for the browser tests and the benchmark
await app.start();
