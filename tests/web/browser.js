// What the browser test and the page's benchmarks share: the site served on this machine, Debian's
// chromium started headless with a fresh profile, a phone emulated (touch, mobile, device pixel
// ratio 2, landscape), and the game's state read through the page's exported function.
"use strict";

const { spawn, execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const puppeteer = require("puppeteer-core");

const ROOT = path.resolve(__dirname, "../..");
const SITE = process.env.GLIDEFIRE_SITE || path.join(ROOT, "build/web/site");

// A phone held sideways: 915 x 412 points at twice the pixels.
const PHONE = {
  viewport: { width: 915, height: 412, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true },
  userAgent:
    "Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36",
};

/// The chromium to drive: $GLIDEFIRE_CHROMIUM, or the first of chromium's names on the PATH.
function findChromium() {
  if (process.env.GLIDEFIRE_CHROMIUM) return process.env.GLIDEFIRE_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", 'command -v "$0"', name], { encoding: "utf8" }).trim();
    } catch (e) {
      // not this one
    }
  }
  throw new Error("no chromium on the PATH: install Debian's chromium (scripts/web/install-deps.sh) or set GLIDEFIRE_CHROMIUM");
}

/// scripts/web/serve.py on a free port of 127.0.0.1: { url, stop() }.
async function serveSite() {
  if (!fs.existsSync(path.join(SITE, "index.html"))) throw new Error(`no site in ${SITE}: run scripts/web/build.sh`);
  const server = spawn("python3", [path.join(ROOT, "scripts/web/serve.py"), "--site", SITE, "--port", "0", "--quiet"], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  const url = await new Promise((resolve, reject) => {
    let text = "";
    server.stdout.on("data", (d) => {
      text += d;
      const m = /serving: (http:\S+)/.exec(text);
      if (m) resolve(m[1]);
    });
    server.on("exit", (code) => reject(new Error("the site's server ended with " + code)));
  });
  return { url, stop: () => server.kill() };
}

/// Headless chromium with a profile of its own, WebGL through SwiftShader, nothing reaching out.
async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "glidefire-chromium-"));
  const args = [
    "--headless=new", "--no-first-run", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--disable-quic", "--disable-default-apps", "--mute-audio",
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader", `--user-data-dir=${profile}`,
  ];
  // Chromium refuses to start as root inside its sandbox; nobody else needs it off.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: findChromium(), args, headless: true, pipe: true });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

/// A new tab emulating the phone, with the page's errors collected in `errors`.
async function phonePage(context, launch) {
  const page = await context.newPage();
  await page.emulate(PHONE);
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  page.on("console", (m) => {
    if (m.type() === "error") page.errors.push(m.text());
  });
  if (launch) await page.evaluateOnNewDocument((l) => { window.glidefireLaunch = l; }, launch);
  return page;
}

/// Opens the site and waits for the game's first frame.
async function openGame(page, url) {
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => window.glidefireFirstFrame !== undefined, { timeout: 30000 });
}

/// The state dump, as --dump-state writes it.
async function state(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall("glidefire_dump_state", "string", [], [])));
}

/// Waits until `check(state)` holds; the last state is in the error when it never does.
async function waitForState(page, check, what, timeout = 10000) {
  const until = Date.now() + timeout;
  let last;
  for (;;) {
    last = await state(page);
    if (check(last)) return last;
    if (Date.now() > until) throw new Error(`${what}: not within ${timeout} ms (frame ${last.frame})`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

/// Where the named control stands, in the page's CSS pixels (y down); null when not shown.
async function controlAt(page, name) {
  return page.evaluate((n) => {
    const at = Module.ccall("glidefire_control_on_screen", "string", ["string"], [n]);
    if (!at) return null;
    const [x, y] = at.split(" ").map(Number);
    const canvas = document.getElementById("canvas");
    const scale = canvas.clientWidth / canvas.width;
    return { x: x * scale, y: (canvas.height - y) * scale };
  }, name);
}

/// A finger's tap on the named control: touch start, a frame or two held, touch end.
async function tapControl(page, name) {
  const at = await controlAt(page, name);
  if (!at) throw new Error(`${name} is not on the screen`);
  await page.touchscreen.touchStart(at.x, at.y);
  await page.waitForFunction(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await page.touchscreen.touchEnd();
}

/// The page's CSS point over the world point (x, y) of the 1950 x 1080 field, shown whole and
/// centred at the largest scale that fits.
async function cssOfWorld(page, x, y) {
  return page.evaluate((wx, wy) => {
    const canvas = document.getElementById("canvas");
    const scale = Math.min(canvas.width / 1950, canvas.height / 1080);
    const left = (canvas.width - 1950 * scale) / 2, bottom = (canvas.height - 1080 * scale) / 2;
    const css = canvas.clientWidth / canvas.width;
    return { x: (left + wx * scale) * css, y: (canvas.height - (bottom + wy * scale)) * css };
  }, x, y);
}

module.exports = { launchBrowser, serveSite, phonePage, openGame, state, waitForState, controlAt, tapControl, cssOfWorld, SITE };
