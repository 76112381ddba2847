// The web page's three figures in headless chromium on this machine, a phone emulated, each
// against its goal:
//  - bytes to transfer: everything the server sends for a first visit (the page, the program, the
//    fonts, the icons, the service worker and its offline copy), compressed as sent;
//  - navigation to the first frame, on cold visits (a fresh browser context each: no cache);
//  - frames a second in a busy run (full difficulty: some 120 asteroids, enemy ships, bullets),
//    with the CPU slowed four times.
// A benchmark, not a test: it reports, and fails only when it cannot measure.
//
// Run: NODE_PATH=build/web/npm/node_modules node bench/web/page_bench.js [--visits N] [--seconds S]
// (scripts/web/bench.sh does this after building the page)
"use strict";

const { spawn } = require("node:child_process");
const path = require("node:path");
const web = require("../../tests/web/browser.js");

const GOALS = { bytes: 1.5e6, firstFrameMs: 600, fps: 60 };
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? Number(args[at + 1]) : fallback;
};
const VISITS = option("--visits", 5);
const SECONDS = option("--seconds", 10);

// The server, logging each response's bytes as sent.
async function countingServer() {
  const server = spawn("python3", [path.resolve(__dirname, "../../scripts/web/serve.py"), "--site", web.SITE, "--port", "0"],
    { stdio: ["ignore", "pipe", "pipe"] });
  const sent = [];
  server.stderr.on("data", (d) => {
    for (const line of String(d).split("\n")) {
      const m = /"(\w+) (\S+) [^"]*" (\d+) (\d+|-)/.exec(line);
      if (m) sent.push({ path: m[2], status: Number(m[3]), bytes: m[4] === "-" ? 0 : Number(m[4]) });
    }
  });
  const url = await new Promise((resolve) => {
    server.stdout.on("data", (d) => {
      const m = /serving: (http:\S+)/.exec(String(d));
      if (m) resolve(m[1]);
    });
  });
  return { url, sent, stop: () => server.kill() };
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const verdict = (met) => (met ? "met" : "NOT met");

async function bytesToTransfer(browser, server) {
  const context = await browser.createBrowserContext();
  const page = await web.phonePage(context);
  server.sent.length = 0;
  await web.openGame(page, server.url);
  // The service worker installs after the first frame and fetches its copy of the site.
  // Ready once it is active, its copy made.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await sleep(500);
  await context.close();
  const byFile = {};
  for (const s of server.sent) byFile[s.path] = (byFile[s.path] || 0) + s.bytes;
  return { total: server.sent.reduce((n, s) => n + s.bytes, 0), byFile, requests: server.sent.length };
}

async function firstFrame(browser, server) {
  const visits = [];
  for (let i = 0; i < VISITS; ++i) {
    const context = await browser.createBrowserContext();
    const page = await web.phonePage(context);
    await web.openGame(page, server.url);
    visits.push(await page.evaluate(() => {
      const at = (name) => performance.getEntriesByName(name)[0].startTime;
      const wasm = performance.getEntriesByType("resource").find((e) => e.name.endsWith("glidefire.wasm"));
      return { firstFrame: at("glidefire-first-frame"), loaded: at("glidefire-loaded"), started: at("glidefire-started"),
               wasmEnd: wasm ? wasm.responseEnd : NaN,
               domContentLoaded: performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd };
    }));
    await context.close();
  }
  return visits;
}

// A run at full difficulty, reached by an input script whose frames each stand for a tenth of a
// second (the frame time's cap), the ship made immortal on the pause view and firing throughout.
function busyScript(fastFrames) {
  const lines = ["5 click GameManager.startGame", "10 click GameManager.pauseBtn",
                 "15 toggle PauseView.immortalTestTog on", "20 click PauseView.resumeBtn"];
  for (let f = 25; f < 25 + fastFrames; ++f) lines.push(`${f} elapsed 0.1`);
  for (let f = 30; f < 25 + fastFrames + 60 * 60 * 5; f += 12) lines.push(`${f} click Controls.openFireBtn`);
  lines.sort((a, b) => parseInt(a) - parseInt(b));
  return lines.join("\n") + "\n";
}

async function busyFps(browser, server) {
  const fastFrames = 6020;  // 602 s of run clock: the difficulty is full from 600 s
  const context = await browser.createBrowserContext();
  const page = await web.phonePage(context, { arguments: ["--input", "/tmp/busy.txt"], files: { "/tmp/busy.txt": busyScript(fastFrames) } });
  await web.openGame(page, server.url);
  process.stdout.write("bench web: playing to full difficulty ");
  for (;;) {
    const s = await web.state(page);
    if (s.frame >= fastFrames + 60) break;
    process.stdout.write(".");
    await sleep(5000);
  }
  process.stdout.write("\n");
  const cdp = await page.createCDPSession();
  const measure = async () => {
    const a = await web.state(page);
    const t0 = Date.now();
    await sleep(SECONDS * 1000);
    const b = await web.state(page);
    return { fps: ((b.frame - a.frame) * 1000) / (Date.now() - t0), state: b };
  };
  const plain = await measure();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  const slowed = await measure();
  // What one frame of the game costs there, timed around frames run between the browser's.
  const cost = await page.evaluate(() => {
    const times = [];
    for (let i = 0; i < 60; ++i) {
      const t = performance.now();
      Module._glidefire_frame_now();
      times.push(performance.now() - t);
    }
    return times.sort((a, b) => a - b);
  });
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  await page.screenshot({ path: path.resolve(__dirname, "../../build/web/browser-test/bench-busy.png") });
  await context.close();
  const c = slowed.state.counts.tags;
  return { plain: plain.fps, slowed: slowed.fps, objects: c, frameMs: median(cost), worstMs: cost[cost.length - 1] };
}

(async () => {
  const server = await countingServer();
  const browser = await web.launchBrowser();
  try {
    const bytes = await bytesToTransfer(browser, server);
    console.log(`bench web: bytes to transfer: ${bytes.total} in ${bytes.requests} responses ` +
                `(goal <= ${GOALS.bytes}): ${verdict(bytes.total <= GOALS.bytes)}`);
    for (const [file, n] of Object.entries(bytes.byFile).sort((a, b) => b[1] - a[1])) console.log(`bench web:   ${file} ${n}`);

    const visits = await firstFrame(browser, server);
    const frames = visits.map((v) => v.firstFrame);
    console.log(`bench web: navigation to first frame: median ${median(frames).toFixed(0)} ms, ` +
                `worst ${Math.max(...frames).toFixed(0)} ms over ${VISITS} cold visits ` +
                `(goal <= ${GOALS.firstFrameMs} ms): ${verdict(median(frames) <= GOALS.firstFrameMs)}`);
    const v = visits[visits.indexOf(visits.find((x) => x.firstFrame === median(frames)))];
    console.log(`bench web:   page parsed ${v.domContentLoaded.toFixed(0)} ms, wasm fetched ${v.wasmEnd.toFixed(0)} ms, ` +
                `all fetched ${v.loaded.toFixed(0)} ms, started (scene built) ${v.started.toFixed(0)} ms, ` +
                `first frame ${v.firstFrame.toFixed(0)} ms`);

    const fps = await busyFps(browser, server);
    console.log(`bench web: busy run (${JSON.stringify(fps.objects)}): ${fps.plain.toFixed(1)} frames a second, ` +
                `${fps.slowed.toFixed(1)} with the CPU slowed 4x (goal ${GOALS.fps}): ${verdict(fps.slowed >= GOALS.fps - 1)}`);
    console.log(`bench web:   one busy frame with the CPU slowed 4x: median ${fps.frameMs.toFixed(1)} ms, ` +
                `worst ${fps.worstMs.toFixed(1)} ms of 60 (a 60 Hz display gives 16.7 ms)`);
  } finally {
    await browser.close();
    server.stop();
  }
})().catch((e) => {
  console.error("bench web:", e);
  process.exit(1);
});
