// The browser tests' (and the benchmark's) one way into the page's state,
// beside the DOM and the accessibility tree. The page carries no hook for
// it: a test imports this module into the page it drives (as a blob, see
// browser_test.py) and calls attach() with the address of the page's
// main.js, whose export `page` holds the page's parts once it plays.
//
//   probe.view()          the core's view as it stands, its cells as arrays
//   probe.level()         the level played: { id, file, number, name, par, dailyKey, ... }
//   probe.pack()          the pack's levels: [{ id, file, number, par }]
//   probe.openPack(file)  plays the pack's level of that file, as its card does
//   probe.playBuiltin()   plays the built-in level
//   probe.setting(name, value)  changes a setting, as the settings dialog does
//   probe.closeDialog()   closes the dialog that is open
//   probe.motion()        { running, played, frameTimes }: the motion of the last key
//   probe.settled()       resolves once the last key's motion is over
//   probe.hints()         { asked, last }: the hints asked on the level and the last answer
//   probe.solverHint()    a hint for the board at hand, asked of the page's worker
//   probe.crashSolver()   the next solver worker the page starts fails as it starts
//   probe.maxCell(css)    caps the board's cells at `css` CSS pixels and lays it out again
//   probe.boardView()     { cssCell, deviceCell, sheet }: the board's cells and tile size
//   probe.recordSounds(), probe.sounds()  the effects started from then on, in order
//   probe.key(code), probe.tap(col, row)  a key or a tap, as the player's input gives them
//   probe.keep()          keeps the level and the session in the browser now
//   probe.core            the page's core (its link codes, its calls)

const plain = (view) => ({
  ...view,
  board: Array.from(view.board),
  before: Array.from(view.before),
  messageBoard: Array.from(view.messageBoard),
  steps: view.steps.map((step) => ({ ...step, board: Array.from(step.board) })),
});

export async function attach(mainUrl) {
  const { page } = await import(mainUrl);
  if (!page) throw new Error("the page did not start");
  const { core, play, current, settings, dialogs, hints, solver, layout, board, motion, sounds } = page;
  const heard = [];
  globalThis.probe = {
    core,
    view: () => plain(core.view),
    level: () => ({ ...current.level }),
    pack: () => current.pack.levels.map(({ id, file, number, par }) => ({ id, file, number, par })),
    openPack(file) {
      current.openPack(current.pack.levels.find((level) => level.file === file));
    },
    playBuiltin: () => current.playBuiltin(),
    setting: (name, value) => settings.set(name, value),
    closeDialog: () => dialogs.close(),
    motion: () => ({ running: motion.running, played: [...motion.played], frameTimes: [...motion.frameTimes] }),
    settled: () => play.settled,
    hints: () => ({ asked: hints.asked, last: hints.last }),
    solverHint: () => solver.hint(core.view.board),
    crashSolver() {
      const start = solver.start;
      solver.retire();
      solver.start = () => {
        solver.start = start;
        const failing = new Blob(["throw new Error('the solver crashed');"], { type: "text/javascript" });
        return new Worker(URL.createObjectURL(failing), { type: "module" });
      };
    },
    maxCell(css) {
      layout.maxCell = css;
      return layout.fit();
    },
    boardView: () => ({ cssCell: board.cssCell, deviceCell: board.deviceCell, sheet: board.sheet?.height ?? null }),
    recordSounds() {
      const start = sounds.start.bind(sounds);
      heard.length = 0;
      sounds.start = (effect) => {
        heard.push(effect);
        start(effect);
      };
    },
    sounds: () => [...heard],
    keep: () => current.saveNow(),
    key: (code) => play.key(code) && undefined,
    tap: (col, row) => play.tap(col, row) && undefined,
  };
}
