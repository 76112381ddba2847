// The web page in headless chromium with a phone emulated, played by real touch events (the
// DevTools protocol's touch input, as a touch screen sends it), asserting on the game's state
// dump rather than on pixels. Screenshots are kept in build/web/browser-test/ for a person to see.
//
// Run: node --test tests/web/browser_test.js   (scripts/web/test.sh runs it; NODE_PATH must
// reach puppeteer-core, which scripts/web/install-deps.sh installs from the lock file)
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { before, after, test } = require("node:test");
const web = require("./browser.js");

const SHOTS = path.resolve(__dirname, "../../build/web/browser-test");

let server, browser;

before(async () => {
  fs.mkdirSync(SHOTS, { recursive: true });
  server = await web.serveSite();
  browser = await web.launchBrowser();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
});

// Each case in a browser context of its own: its own storage, as a fresh visitor has.
async function freshGame(t) {
  const context = await browser.createBrowserContext();
  t.after(() => context.close());
  const page = await web.phonePage(context);
  await web.openGame(page, server.url);
  return { context, page };
}

// A finger's glide in the script's own pixels (1950 x 1080, y up) and two shots.
const SCRIPT = ["5 click GameManager.startGame", "40 touch 0 began 500 500", "50 touch 0 moved 700 400",
                "60 touch 0 ended 700 400", "90 click Controls.openFireBtn", ""].join("\n");

async function shoot(page, name) {
  await page.screenshot({ path: path.join(SHOTS, name + ".png") });
}

async function startRun(page) {
  await web.tapControl(page, "GameManager.startGame");
  return web.waitForState(page, (s) => s.GameManager.inGame && s.timeScale === 1, "a run begins after START");
}

test("the page loads without an error and draws its first frame", async (t) => {
  const { page } = await freshGame(t);
  const s = await web.waitForState(page, (s) => s.frame >= 1, "a frame");
  assert.equal(s.GameManager.inGame, false, "the main menu comes first");
  assert.ok(await page.$eval("#loading", (e) => e.hidden), "the loading cover is gone");
  const canvas = await page.$eval("#canvas", (c) => [c.width, c.height, c.clientWidth, c.clientHeight]);
  assert.deepEqual(canvas, [1830, 824, 915, 412], "the canvas fills the screen at the device's pixel ratio");
  await shoot(page, "menu");
  assert.deepEqual(page.errors, []);
});

test("the first tap asks for full screen, and the sound plays", async (t) => {
  const { page } = await freshGame(t);
  assert.equal(await page.evaluate(() => document.fullscreenElement), null);
  await web.tapControl(page, "GameManager.helpButton");
  await page.waitForFunction(() => document.fullscreenElement === document.documentElement, { timeout: 5000 });
  await page.waitForFunction(() => Module.SDL2.audioContext.state === "running", { timeout: 5000 });
  await web.waitForState(page, (s) => s.frame >= 1, "frames in full screen");
  assert.deepEqual(page.errors, []);
});

test("START tapped begins a run; a hold slows time and the lift glides the ship there", async (t) => {
  const { page } = await freshGame(t);
  await startRun(page);
  const target = { x: 900, y: 800 };  // open space, well away from the ship's start
  const at = await web.cssOfWorld(page, target.x, target.y);
  await page.touchscreen.touchStart(at.x, at.y);
  const held = await web.waitForState(page, (s) => s.timeScale < 1, "slow motion while the finger is down");
  const slow = 0.5 - 0.025 * held.GameManager.slowTimeLvl;
  assert.ok(Math.abs(held.timeScale - slow) < 1e-6, `time scale ${held.timeScale}, not ${slow}`);
  await shoot(page, "hold");
  await page.touchscreen.touchEnd();
  await web.waitForState(page, (s) => s.timeScale === 1, "full speed once lifted");
  const glided = await web.waitForState(page, (s) => {
    const [x, y] = s.Player.position;
    return Math.hypot(x - target.x, y - target.y) < 40;
  }, "the ship glides to where the finger was lifted", 8000);
  assert.ok(glided.GameManager.inGame);
  await shoot(page, "glide");
  assert.deepEqual(page.errors, []);
});

test("the fire button fires", async (t) => {
  const { page } = await freshGame(t);
  await startRun(page);
  const before = await web.state(page);
  assert.equal(before.counts.components.Bullet || 0, 0);
  await web.tapControl(page, "Controls.openFireBtn");
  const fired = await web.waitForState(page, (s) => (s.counts.components.Bullet || 0) >= 2, "two bullets leave the guns");
  assert.ok(fired.GameManager.inGame);
  await shoot(page, "fire");
});

// Ways the player leaves the game without closing it; each pauses a run at once, and coming back
// leaves it paused until the player resumes.
const LEAVINGS = [
  {
    name: "another tab in front",  // as switching apps on a phone hides the page
    async leave(page, context) {
      const other = await context.newPage();
      await other.bringToFront();
      await page.waitForFunction(() => document.visibilityState === "hidden", { timeout: 5000 });
    },
    async comeBack(page) {
      await page.bringToFront();
      await page.waitForFunction(() => document.visibilityState === "visible");
    },
  },
  {
    name: "the phone turned upright",  // the "turn your phone" notice covers the game
    async leave(page) {
      await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: false });
      await page.waitForFunction(() => getComputedStyle(document.getElementById("turn")).display !== "none");
    },
    async comeBack(page) {
      await page.setViewport({ width: 915, height: 412, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true });
      await page.waitForFunction(() => getComputedStyle(document.getElementById("turn")).display === "none");
    },
  },
];

for (const leaving of LEAVINGS) {
  test(`the player leaving pauses the run (${leaving.name})`, async (t) => {
    const { context, page } = await freshGame(t);
    await startRun(page);
    await leaving.leave(page, context);
    // A hidden page gets no frames from the browser: paused, it was paused by the frame run at once.
    const away = await web.waitForState(page, (s) => s.GameManager.inPause, "paused as the player left", 2000);
    assert.equal(away.timeScale, 0);
    await leaving.comeBack(page);
    const back = await web.waitForState(page, (s) => s.frame > away.frame + 5, "frames again once back");
    assert.equal(back.GameManager.inPause, true, "still paused until the player resumes");
    await shoot(page, "paused-" + leaving.name.replace(/\W+/g, "-"));
  });
}

test("the back button is the back key: it pauses a run", async (t) => {
  const { page } = await freshGame(t);
  await startRun(page);
  assert.deepEqual(await page.evaluate(() => history.state), { glidefire: true }, "the tap armed the back button");
  await page.goBack({ waitUntil: "commit" }).catch(() => {});
  const paused = await web.waitForState(page, (s) => s.GameManager.inPause, "the run paused by the back button");
  assert.equal(paused.timeScale, 0);
  assert.equal(new URL(page.url()).pathname, "/", "still on the game's page");
});

test("a setting changed is still changed after a reload", async (t) => {
  const { page } = await freshGame(t);
  const first = await web.state(page);
  assert.equal(first.PlayerSettings.shake, true);
  await web.tapControl(page, "PlayerSettings.shakeToggle");
  await web.waitForState(page, (s) => s.PlayerSettings.shake === false, "shake switched off");
  await page.waitForFunction(() => !Module.glidefireStore.syncing, { timeout: 5000 });
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => window.glidefireFirstFrame !== undefined, { timeout: 30000 });
  const again = await web.waitForState(page, (s) => s.frame >= 1, "a frame after the reload");
  assert.equal(again.PlayerSettings.shake, false, "read back from the browser's storage");
  await shoot(page, "setting-after-reload");
});

test("the page's own lines speak the game's language, and follow the player's pick", async (t) => {
  const context = await browser.createBrowserContext();
  t.after(() => context.close());
  const page = await web.phonePage(context, { arguments: ["--language", "es"] });
  await web.openGame(page, server.url);
  const line = (id) => page.$eval("#" + id, (n) => n.textContent);
  assert.equal(await line("turn-text"), "Gira el teléfono para jugar", "the device's language");
  await web.tapControl(page, "SettingsView.openBtn");
  const german = "PlayerSettings.languageButtons[2]";
  await page.waitForFunction((n) => Module.ccall("glidefire_control_on_screen", "string", ["string"], [n]) !== "",
                             { timeout: 5000 }, german);
  await web.tapControl(page, german);
  await page.waitForFunction(() => document.getElementById("turn-text").textContent === "Dreh dein Handy zum Spielen",
                             { timeout: 5000 });
  assert.equal(await line("ended-text"), "Das Spiel ist beendet. Tippe, um wieder zu spielen.");
  assert.deepEqual(page.errors, []);
});

test("the profile's progress survives a reload", async (t) => {
  const { page } = await freshGame(t);
  await web.waitForState(page, (s) => s.log.includes("HandleRewardedAdLoaded event received"), "a video loaded");
  await web.tapControl(page, "GameManager.rewardAdButton");
  const paid = await web.waitForState(page, (s) => s.GameManager.emeralds > 0, "the video's emeralds", 20000);
  await page.waitForFunction(() => !Module.glidefireStore.syncing, { timeout: 5000 });
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => window.glidefireFirstFrame !== undefined, { timeout: 30000 });
  const again = await web.waitForState(page, (s) => s.frame >= 1, "a frame after the reload");
  assert.equal(again.GameManager.emeralds, paid.GameManager.emeralds, "the profile read back from the browser's storage");
  await shoot(page, "profile-after-reload");
});

// How tabs tell each other apart: the Web Locks API, or, where a page has none (plain http to
// another machine), the heartbeat in local storage.
for (const [kind, hideLocks] of [["web locks", false], ["a heartbeat", true]]) {
  test(`a second tab plays without saving and says so (${kind})`, async (t) => {
    const context = await browser.createBrowserContext();
    t.after(() => context.close());
    const open = async () => {
      const p = await web.phonePage(context);
      if (hideLocks) await p.evaluateOnNewDocument(() => Object.defineProperty(Navigator.prototype, "locks", { get: () => undefined }));
      await web.openGame(p, server.url);
      return p;
    };
    const page = await open();
    const second = await open();
    const s = await web.waitForState(second, (s) => s.frame >= 1, "the second tab's first frame");
    assert.ok(s.log.some((l) => /another copy of the game is using .*: this one plays without saving/.test(l)),
              "the native build's line");
    assert.match(await second.$eval("#notice", (n) => (n.hidden ? "" : n.textContent)), /plays without saving/);
    const first = await web.state(page);
    assert.ok(!first.log.some((l) => /plays without saving/.test(l)), "the first tab saves");
    await shoot(second, "second-tab");
    // What the second tab changes stays its own: the first tab's reload reads the first's.
    await web.tapControl(second, "PlayerSettings.shakeToggle");
    await web.waitForState(second, (s) => s.PlayerSettings.shake === false, "shake off in the second tab");
    await second.close();
    await page.bringToFront();
    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(() => window.glidefireFirstFrame !== undefined, { timeout: 30000 });
    const again = await web.waitForState(page, (s) => s.frame >= 1, "the first tab after its reload");
    assert.equal(again.PlayerSettings.shake, true, "nothing the second tab did was saved");
    assert.ok(!again.log.some((l) => /plays without saving/.test(l)), "the first tab's reload holds the data again");
  });
}

// Without Web Locks a tab long in the background stops beating; another may take the data then.
test("a tab whose data another tab took while it slept stops saving and says so", async (t) => {
  const context = await browser.createBrowserContext();
  t.after(() => context.close());
  const page = await web.phonePage(context);
  await page.evaluateOnNewDocument(() => Object.defineProperty(Navigator.prototype, "locks", { get: () => undefined }));
  await web.openGame(page, server.url);
  assert.equal(await page.evaluate(() => Module.glidefireStore.held), true, "the only tab holds the data");
  // The other tab's beat, kept fresh for the rest of the case.
  await page.evaluate(() => localStorage.setItem("glidefire-data-holder", JSON.stringify({ id: "other", at: Date.now() + 60000 })));
  await web.tapControl(page, "PlayerSettings.shakeToggle");
  await web.waitForState(page, (s) => s.PlayerSettings.shake === false, "shake switched off");
  assert.equal(await page.evaluate(() => Module.glidefireStore.held), false, "the save found the other tab first");
  assert.match(await page.$eval("#notice", (n) => (n.hidden ? "" : n.textContent)), /plays without saving/);
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => window.glidefireFirstFrame !== undefined, { timeout: 30000 });
  const again = await web.waitForState(page, (s) => s.frame >= 1, "a frame after the reload");
  assert.equal(again.PlayerSettings.shake, true, "the switch after the other tab took the data was not saved");
});

test("once loaded, the page plays offline", async (t) => {
  const { page } = await freshGame(t);
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
  await page.setOfflineMode(true);
  t.after(() => page.setOfflineMode(false).catch(() => {}));
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => window.glidefireFirstFrame !== undefined, { timeout: 30000 });
  const s = await web.waitForState(page, (s) => s.frame >= 1, "a frame offline");
  assert.equal(s.GameManager.inGame, false);
  assert.deepEqual(page.errors, []);
});

test("a scripted and recorded run ends after its last frame with its dump, recording and screenshot", async (t) => {
  const context = await browser.createBrowserContext();
  t.after(() => context.close());
  const out = "/tmp/out";
  const page = await web.phonePage(context, {
    arguments: ["--input", "/tmp/run.txt", "--frames", "120", "--seed", "7", "--dump-state", `${out}/dump.json`,
                "--record", `${out}/recorded.txt`, "--screenshot", `${out}/last.png`],
    files: { "/tmp/run.txt": SCRIPT, [`${out}/.keep`]: "" },
  });
  const exited = page.waitForFunction(() => document.getElementById("ended").hidden === false, { timeout: 30000 });
  await page.goto(server.url, { waitUntil: "load" });
  await exited;
  const files = await page.evaluate((dir) => ({
    dump: Module.FS.readFile(dir + "/dump.json", { encoding: "utf8" }),
    recorded: Module.FS.readFile(dir + "/recorded.txt", { encoding: "utf8" }),
    png: Array.from(Module.FS.readFile(dir + "/last.png").subarray(0, 8)),
  }), out);
  const dump = JSON.parse(files.dump);
  assert.equal(dump.frame, 120, "the dump comes after the last frame");
  assert.equal(dump.GameManager.inGame, true);
  assert.ok((dump.counts.components.Bullet || 0) >= 2, "the script's shot");
  assert.match(files.recorded, /^# /m, "the recording has its header");
  assert.match(files.recorded, /\b90 click Controls\.openFireBtn\b/, "and the script's events");
  assert.deepEqual(files.png, [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], "a PNG");
  assert.equal(await page.evaluate(() => window.glidefireExitCode), 0);
  assert.deepEqual(page.errors, []);
});
