// Every text of the browser edition, in German and English, by one key in
// both languages. The game's messages are keyed by their identities in the
// contract (MessageId); the rest by what they say. A text that depends on a
// number is a function of it.

const plural = (one, many) => (n) => (n === 1 ? one : many.replace("#", String(n)));

const de = {
  appName: "Tumblo",
  levels: "Levels",
  openFile: "Level laden",
  editor: "Editor",
  help: "Hilfe",
  settings: "Einstellungen",
  about: "Über Tumblo",
  undo: "Zurück",
  restart: "Neustart",
  hint: "Tipp",
  saveLevel: "Speichern",
  editorDone: "Fertig",
  close: "Schließen",
  ok: "OK",
  menu: "Menü",
  gameControls: "Spielzüge",
  editorControls: "Editor",

  moves: plural("1 Zug", "# Züge"),
  movesSoFar: (n) => `Züge: ${n}`,
  par: (n) => `Par ${n}`,
  best: (n) => `Bestwert ${n}`,
  builtinName: "Eingebautes Level",
  builtinSeries: "Tumblo",
  ownLevel: "Eigenes Level",
  levelTitle: (number, name) => `${number}. ${name}`,

  // The game's messages, by their identities in the contract.
  won: "Gelöst!",
  openFailed: "Diese Datei ist zu groß für ein Tumblo-Level.",
  saveFailed: "Das Level ließ sich nicht speichern.",
  notALevel: "Diese Datei ist kein Tumblo-Level.",
  fileNotOpened: "Datei nicht geöffnet",

  wonText: "Alle Steine sind aufgelöst.",
  wonScore: (moves, par) => (par ? `${de.moves(moves)} – Par ${par}` : de.moves(moves)),
  atPar: "Genau im Par – besser geht es nicht.",
  newBest: "Neuer Bestwert!",
  nextLevel: "Nächstes Level",
  playAgain: "Noch einmal",
  allLevels: "Alle Levels",
  lastLevelDone: "Das war das letzte Level. Glückwunsch!",

  sheetMissing: (file) => `Die Bilder der Steine (${file}) ließen sich nicht laden. Du kannst trotzdem weiterspielen.`,
  picturesMissing: "Bilder fehlen",
  storageRefused: "Dieser Browser speichert deinen Fortschritt nicht.",
  levelListFailed: "Die Levelliste ließ sich nicht laden.",

  hintSearching: "Tipp wird gesucht …",
  hintPush: (right, left) =>
    `Tipp: den markierten Stein nach ${right ? "rechts" : "links"} schieben (${
      left === 1 ? "dann noch 1 Zug" : `dann noch ${left} Züge`})`,
  hintSolved: "Tipp: den markierten Stein schieben – damit ist das Level gelöst.",
  hintUnsolvable: "Diese Stellung ist nicht mehr lösbar.",
  hintLimit: "Für diese Stellung fand sich nicht rechtzeitig eine Lösung.",
  chain: (n) => `Kette ×${n}`,

  helpTitle: "So wird gespielt",
  helpGoal: "Schiebe die Steine so, dass sich Steine gleicher Farbe berühren: dann lösen sie sich auf. Sind alle Steine weg, ist das Level gelöst.",
  helpKeysTitle: "Mit der Tastatur",
  helpKeys: [
    ["Pfeiltasten", "Cursor bewegen"],
    ["Leertaste", "Stein aufnehmen oder ablegen"],
    ["← →", "aufgenommenen Stein eine Spalte weit schieben"],
    ["Rücktaste, Strg+Z", "Zug zurücknehmen"],
    ["F4", "Level neu starten"],
    ["Eingabe", "nach dem Sieg: nächstes Level"],
  ],
  helpTouchTitle: "Mit Finger oder Maus",
  helpTouch: [
    ["Tippen", "Stein aufnehmen; noch einmal tippen legt ihn ab"],
    ["Links oder rechts daneben tippen", "aufgenommenen Stein dorthin schieben"],
    ["Wischen", "Stein aufnehmen und in diese Richtung schieben"],
  ],
  helpMore: "Steine fallen, bis sie liegen – und können so Ketten auslösen. „Tipp“ zeigt den nächsten Zug auf einem kürzesten Weg, „Zurück“ nimmt Züge zurück. „Par“ ist die kleinste Zahl an Zügen, mit der sich das Level lösen lässt.",
  helpEditorTitle: "Im Editor",
  helpEditor: [
    ["Pfeiltasten", "Feld wählen"],
    ["0–9, W", "Stein wählen (1–8), leeres Feld (0) oder Mauer (W)"],
    ["Leertaste, Eingabe", "gewähltes Feld malen"],
  ],
  letsPlay: "Los geht’s",

  settingsTitle: "Einstellungen",
  sound: "Töne",
  volume: "Lautstärke",
  motion: "Bewegungen zeigen",
  motionSystem: "wie im System eingestellt",
  on: "an",
  off: "aus",
  theme: "Farben",
  themeSystem: "wie im System",
  themeLight: "hell",
  themeDark: "dunkel",
  language: "Sprache",

  aboutTitle: "Über Tumblo",
  aboutWeb: "Webseite",

  board: "Spielfeld",
  boardWithPalette: "Spielfeld und Palette",
  wall: "Mauer",
  empty: "leer",
  unknownStone: "unsichtbarer Stein",
  stones: ["roter Stein", "blauer Stein", "grüner Stein", "gelber Stein",
    "violetter Stein", "orangefarbener Stein", "türkiser Stein", "rosa Stein"],
  cellLabel: (content, col, row) => `${content}, Spalte ${col}, Reihe ${row}`,
  pickedUp: "aufgenommen",
  announcePick: (stone) => `${capital(stone)} aufgenommen`,
  announcePutDown: (stone) => `${capital(stone)} abgelegt`,
  announcePush: (stone, right) => `${capital(stone)} nach ${right ? "rechts" : "links"}`,
  announceBlocked: "Kein Platz zum Schieben",
  announceDissolved: plural("1 Stein aufgelöst", "# Steine aufgelöst"),
  announceLeft: plural("1 übrig", "# übrig"),
  announceWon: (n) => `Gelöst mit ${de.moves(n)}`,
  announceUndo: "Zug zurückgenommen",
  announceRestart: "Level neu gestartet",
  announcePalette: (tile) => `${capital(tile)} gewählt`,
  announcePaint: (tile, col, row) => `${capital(tile)} auf Spalte ${col}, Reihe ${row}`,
  paletteTiles: ["Mauer", "leeres Feld"],

  levelsTitle: "Levels",
  solved: "gelöst",
  solvedAtPar: "im Par gelöst",
  series: {
    "1-anfaenger": "Anfänger",
    "2-fortgeschrittene": "Fortgeschrittene",
    "3-koenner": "Könner",
    "4-meister": "Meister",
  },
};

const en = {
  appName: "Tumblo",
  levels: "Levels",
  openFile: "Open level",
  editor: "Editor",
  help: "Help",
  settings: "Settings",
  about: "About Tumblo",
  undo: "Undo",
  restart: "Restart",
  hint: "Hint",
  saveLevel: "Save",
  editorDone: "Done",
  close: "Close",
  ok: "OK",
  menu: "Menu",
  gameControls: "Moves",
  editorControls: "Editor",

  moves: plural("1 move", "# moves"),
  movesSoFar: (n) => `Moves: ${n}`,
  par: (n) => `Par ${n}`,
  best: (n) => `Best ${n}`,
  builtinName: "Built-in level",
  builtinSeries: "Tumblo",
  ownLevel: "Your level",
  levelTitle: (number, name) => `${number}. ${name}`,

  won: "Solved!",
  openFailed: "This file is too large for a Tumblo level.",
  saveFailed: "The level could not be saved.",
  notALevel: "This file is not a Tumblo level.",
  fileNotOpened: "File not opened",

  wonText: "Every stone has dissolved.",
  wonScore: (moves, par) => (par ? `${en.moves(moves)} – par ${par}` : en.moves(moves)),
  atPar: "Right on par – it cannot be done in fewer.",
  newBest: "New best!",
  nextLevel: "Next level",
  playAgain: "Play again",
  allLevels: "All levels",
  lastLevelDone: "That was the last level. Well done!",

  sheetMissing: (file) => `The pictures of the stones (${file}) could not be loaded. You can still play.`,
  picturesMissing: "Pictures missing",
  storageRefused: "This browser does not keep your progress.",
  levelListFailed: "The list of levels could not be loaded.",

  hintSearching: "Looking for a hint …",
  hintPush: (right, left) =>
    `Hint: push the marked stone ${right ? "right" : "left"} (${
      left === 1 ? "then 1 more move" : `then ${left} more moves`})`,
  hintSolved: "Hint: push the marked stone – that solves the level.",
  hintUnsolvable: "This position can no longer be solved.",
  hintLimit: "No solution was found for this position in time.",
  chain: (n) => `Chain ×${n}`,

  helpTitle: "How to play",
  helpGoal: "Push the stones so that stones of one colour touch: then they dissolve. When no stone is left, the level is solved.",
  helpKeysTitle: "With the keyboard",
  helpKeys: [
    ["Arrow keys", "move the cursor"],
    ["Space", "pick up or put down a stone"],
    ["← →", "push the stone you picked up by one column"],
    ["Backspace, Ctrl+Z", "undo a move"],
    ["F4", "restart the level"],
    ["Enter", "after a win: next level"],
  ],
  helpTouchTitle: "With a finger or the mouse",
  helpTouch: [
    ["Tap", "pick up a stone; tap again to put it down"],
    ["Tap left or right of it", "push the stone you picked up there"],
    ["Swipe", "pick up a stone and push it that way"],
  ],
  helpMore: "Stones fall until they rest – and can set off chains. “Hint” shows the next move on a shortest way, “Undo” takes moves back. “Par” is the fewest moves that solve the level.",
  helpEditorTitle: "In the editor",
  helpEditor: [
    ["Arrow keys", "choose a cell"],
    ["0–9, W", "choose a stone (1–8), an empty cell (0) or a wall (W)"],
    ["Space, Enter", "paint the chosen cell"],
  ],
  letsPlay: "Let’s play",

  settingsTitle: "Settings",
  sound: "Sound",
  volume: "Volume",
  motion: "Show motion",
  motionSystem: "as set in the system",
  on: "on",
  off: "off",
  theme: "Colours",
  themeSystem: "as in the system",
  themeLight: "light",
  themeDark: "dark",
  language: "Language",

  aboutTitle: "About Tumblo",
  aboutWeb: "Web site",

  board: "Board",
  boardWithPalette: "Board and palette",
  wall: "wall",
  empty: "empty",
  unknownStone: "invisible stone",
  stones: ["red stone", "blue stone", "green stone", "yellow stone",
    "purple stone", "orange stone", "cyan stone", "pink stone"],
  cellLabel: (content, col, row) => `${content}, column ${col}, row ${row}`,
  pickedUp: "picked up",
  announcePick: (stone) => `${capital(stone)} picked up`,
  announcePutDown: (stone) => `${capital(stone)} put down`,
  announcePush: (stone, right) => `${capital(stone)} ${right ? "right" : "left"}`,
  announceBlocked: "No room to push",
  announceDissolved: plural("1 stone dissolved", "# stones dissolved"),
  announceLeft: plural("1 left", "# left"),
  announceWon: (n) => `Solved in ${en.moves(n)}`,
  announceUndo: "Move undone",
  announceRestart: "Level restarted",
  announcePalette: (tile) => `${capital(tile)} chosen`,
  announcePaint: (tile, col, row) => `${capital(tile)} at column ${col}, row ${row}`,
  paletteTiles: ["wall", "empty cell"],

  levelsTitle: "Levels",
  solved: "solved",
  solvedAtPar: "solved on par",
  series: {
    "1-anfaenger": "Beginners",
    "2-fortgeschrittene": "Advanced",
    "3-koenner": "Experts",
    "4-meister": "Masters",
  },
};

function capital(text) {
  return text.charAt(0).toUpperCase() + text.slice(1);
}

export const Catalogue = Object.freeze({ de, en });
export const Languages = Object.freeze(Object.keys(Catalogue));

// The language a first visit starts in: the first of the browser's
// preferred languages that the game speaks, English where it speaks none.
export function preferredLanguage(preferred = globalThis.navigator?.languages ?? []) {
  for (const tag of preferred) {
    const language = String(tag).toLowerCase().split("-")[0];
    if (Languages.includes(language)) return language;
  }
  return "en";
}

let current = de;

export function useLanguage(language) {
  current = Catalogue[language] ?? de;
  document.documentElement.lang = Catalogue[language] ? language : "de";
}

// The text `key` in the language in use; a function is called with `args`.
export function t(key, ...args) {
  const text = current[key];
  if (text === undefined) throw new Error(`no text "${key}"`);
  return typeof text === "function" ? text(...args) : text;
}

// Every element with data-text="KEY" shows t(KEY); data-label="KEY" sets
// its accessible name and tooltip instead.
export function applyTexts(root = document) {
  for (const element of root.querySelectorAll("[data-text]")) {
    element.textContent = t(element.dataset.text);
  }
  for (const element of root.querySelectorAll("[data-label]")) {
    element.setAttribute("aria-label", t(element.dataset.label));
    element.title = t(element.dataset.label);
  }
}
