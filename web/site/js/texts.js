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

  // Level links, the level of the day, fresh levels, the progress file.
  dailyLevel: "Level des Tages",
  freshLevel: "Neues Level",
  shareLink: "Link teilen",
  shareShort: "Link",
  shareLevel: (name) => `Link teilen: ${name}`,
  showSolution: "Lösung ansehen",
  linkCopied: "Link kopiert.",
  linkTitle: "Link zum Level",
  sharedLevel: "Geteiltes Level",
  challenge: (n) => `In ${n === 1 ? "1 Zug" : `${n} Zügen`} geschafft – schaffst du es in weniger?`,
  parFinding: "Par wird berechnet …",
  linkUnsolvable: "Dieses Level ist nicht lösbar.",
  parLimit: "Der Par dieses Levels ließ sich nicht rechtzeitig berechnen.",
  solutionShown: (n) => `Lösung: ${de.moves(n)}`,
  solutionWrong: "Die Lösung passt nicht zu diesem Level.",
  linkRefused: "Link nicht lesbar",
  linkErrors: [
    "",
    "Der Link enthält kein Level.",
    "Der Link ist zu lang für ein Level.",
    "Der Link ist kein Tumblo-Level oder stammt aus einer neueren Version des Spiels.",
    "Das Level im Link ist beschädigt.",
    "Die Lösung im Link ist beschädigt.",
    "Die Herausforderung im Link ist beschädigt.",
    "Der Link enthält nach dem Level etwas Unbekanntes.",
  ],
  gameGoesOn: "Das Spiel geht weiter.",
  dailyTitle: (date) => `Level des Tages (${date})`,
  dailyDate: (weekday, date) => `${de.weekdays[weekday - 1]}, ${date}`,
  weekdays: ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"],
  dateText: (year, month, day) => `${day}.${month}.${year}`,
  dailySolved: (text) => `Heute gelöst: ${text}`,
  dailyOpen: "Heute noch nicht gelöst.",
  dailyPlay: "Spielen",
  shareResult: "Ergebnis teilen",
  resultCopied: "Ergebnis kopiert.",
  dailyShare: (date, moves, par, hints) =>
    `Tumblo ${date}: ${de.moves(moves)}, Par ${par}, ${hints === 0 ? "ohne Tipp" : hints === 1 ? "mit 1 Tipp" : `mit ${hints} Tipps`}`,
  dailyStats: (streak, played, atPar, hints) => [
    `Serie: ${streak === 1 ? "1 Tag" : `${streak} Tage`}`,
    `Gespielt: ${played === 1 ? "1 Tag" : `${played} Tage`}`,
    `Im Par gelöst: ${atPar}`,
    `Tipps: ${hints}`,
  ],
  streak: (n) => `Serie: ${n === 1 ? "1 Tag" : `${n} Tage`}`,
  dailyMaking: "Level des Tages wird erstellt …",
  dailyFailed: "Das Level des Tages ließ sich nicht erstellen.",
  freshQuestion: "Ein frisch erzeugtes Level, vom Löser geprüft. Wie schwer soll es sein?",
  difficulties: { easy: "Leicht", medium: "Mittel", hard: "Schwer" },
  freshName: (difficulty) => `Neues Level (${de.difficulties[difficulty].toLowerCase()})`,
  freshMaking: "Neues Level wird erstellt …",
  freshFailed: "Es ließ sich kein Level erstellen. Bitte noch einmal versuchen.",
  saveProgress: "Fortschritt sichern",
  loadProgress: "Fortschritt laden",
  progressLoaded: (levels, days) =>
    `Fortschritt geladen: ${levels === 1 ? "1 Level" : `${levels} Levels`}, ${days === 1 ? "1 Tag" : `${days} Tage`} mit Level des Tages.`,
  progressLeftOut: plural("1 Eintrag der Datei ließ sich nicht lesen und ist ausgelassen.",
    "# Einträge der Datei ließen sich nicht lesen und sind ausgelassen."),
  progressRefused: "Fortschritt nicht geladen",
  progressTooLarge: "Die Datei ist zu groß für einen Tumblo-Fortschritt.",
  progressNotOurs: "Die Datei ist kein Tumblo-Fortschritt.",
  progressNewer: "Der Fortschritt stammt aus einer neueren Version von Tumblo.",
  progressDamaged: "Der Fortschritt in der Datei ist beschädigt.",
  progressNotKept: "Der Browser hat den Fortschritt nicht gespeichert.",
  updateReady: "Eine neue Version von Tumblo ist bereit.",
  updateNow: "Jetzt laden",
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

  dailyLevel: "Level of the day",
  freshLevel: "New level",
  shareLink: "Share link",
  shareShort: "Link",
  shareLevel: (name) => `Share link: ${name}`,
  showSolution: "Watch solution",
  linkCopied: "Link copied.",
  linkTitle: "Link to the level",
  sharedLevel: "Shared level",
  challenge: (n) => `Solved in ${en.moves(n)} – can you do it in fewer?`,
  parFinding: "Working out the par …",
  linkUnsolvable: "This level cannot be solved.",
  parLimit: "The par of this level could not be worked out in time.",
  solutionShown: (n) => `Solution: ${en.moves(n)}`,
  solutionWrong: "The solution does not fit this level.",
  linkRefused: "Link cannot be read",
  linkErrors: [
    "",
    "The link holds no level.",
    "The link is too long for a level.",
    "The link is no Tumblo level, or comes from a newer version of the game.",
    "The level in the link is damaged.",
    "The solution in the link is damaged.",
    "The challenge in the link is damaged.",
    "The link holds something unknown after the level.",
  ],
  gameGoesOn: "The game goes on.",
  dailyTitle: (date) => `Level of the day (${date})`,
  dailyDate: (weekday, date) => `${en.weekdays[weekday - 1]}, ${date}`,
  weekdays: ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"],
  dateText: (year, month, day) => `${year}-${month}-${day}`,
  dailySolved: (text) => `Solved today: ${text}`,
  dailyOpen: "Not solved yet today.",
  dailyPlay: "Play",
  shareResult: "Share result",
  resultCopied: "Result copied.",
  dailyShare: (date, moves, par, hints) =>
    `Tumblo ${date}: ${en.moves(moves)}, par ${par}, ${hints === 0 ? "no hint" : hints === 1 ? "1 hint" : `${hints} hints`}`,
  dailyStats: (streak, played, atPar, hints) => [
    `Streak: ${streak === 1 ? "1 day" : `${streak} days`}`,
    `Played: ${played === 1 ? "1 day" : `${played} days`}`,
    `Solved on par: ${atPar}`,
    `Hints: ${hints}`,
  ],
  streak: (n) => `Streak: ${n === 1 ? "1 day" : `${n} days`}`,
  dailyMaking: "Making the level of the day …",
  dailyFailed: "The level of the day could not be made.",
  freshQuestion: "A freshly made level, checked by the solver. How hard should it be?",
  difficulties: { easy: "Easy", medium: "Medium", hard: "Hard" },
  freshName: (difficulty) => `New level (${en.difficulties[difficulty].toLowerCase()})`,
  freshMaking: "Making a new level …",
  freshFailed: "No level could be made. Please try again.",
  saveProgress: "Save progress",
  loadProgress: "Load progress",
  progressLoaded: (levels, days) =>
    `Progress loaded: ${levels === 1 ? "1 level" : `${levels} levels`}, ${days === 1 ? "1 day" : `${days} days`} of the level of the day.`,
  progressLeftOut: plural("1 entry of the file could not be read and is left out.",
    "# entries of the file could not be read and are left out."),
  progressRefused: "Progress not loaded",
  progressTooLarge: "The file is too large for Tumblo progress.",
  progressNotOurs: "The file is no Tumblo progress.",
  progressNewer: "The progress comes from a newer version of Tumblo.",
  progressDamaged: "The progress in the file is damaged.",
  progressNotKept: "The browser did not keep the progress.",
  updateReady: "A new version of Tumblo is ready.",
  updateNow: "Load now",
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
