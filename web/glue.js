// The page around the game: it loads the program with a progress bar, keeps the profile and the
// settings in the browser's persistent storage (IndexedDB behind the data directory), lets one
// tab at a time save, and turns the page's own events into the device's: the first touch asks
// for full screen and landscape and starts the sound, the page going to the background is the
// app leaving, the browser's back button is the back key.
//
// window.glidefireLaunch, when a test or a developer sets it before this script runs (a link
// cannot), gives the program's command line ({arguments: [...]}) and files to put in its file
// system first ({files: {"/path": "text"}}).
(function () {
  "use strict";

  // SDL's preferences path for the app on the web: the program's default data directory.
  const DATA_DIR = "/libsdl/Glidefire/glidefire";
  const LOCK_NAME = "glidefire-data";
  // Filled in when the site is packed: the bytes each file has once decoded, for the progress bar.
  const SIZES = "@SIZES@";

  const launch = window.glidefireLaunch || {};
  const $ = (id) => document.getElementById(id);

  function showNotice(text, seconds) {
    const notice = $("notice");
    notice.textContent = text;
    notice.hidden = false;
    notice.style.opacity = "1";
    if (seconds) setTimeout(() => { notice.style.opacity = "0"; }, seconds * 1000);
  }

  // --- Loading, with progress -------------------------------------------------------------

  const loaded = {};
  function progress() {
    let done = 0, total = 0;
    for (const name of Object.keys(SIZES)) {
      done += Math.min(loaded[name] || 0, SIZES[name]);
      total += SIZES[name];
    }
    $("loading-fill").style.width = (total ? (100 * done) / total : 0).toFixed(1) + "%";
  }

  async function fetchWithProgress(name) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ": " + response.status + " " + response.statusText);
    if (!response.body) {
      const bytes = new Uint8Array(await response.arrayBuffer());
      loaded[name] = bytes.length;
      progress();
      return bytes;
    }
    const reader = response.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      loaded[name] = length;
      progress();
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }

  // --- One saving tab: the Web Locks API, or a heartbeat where the page has none -----------

  // Web Locks exist only in secure contexts (https, localhost); a phone on the local network
  // over plain http gets the heartbeat in local storage instead. A tab kept long in the
  // background may stop beating and another take the data meanwhile: the first then finds the
  // other's beat and stops saving, before its next save rather than after it.
  function takeDataLock() {
    if (navigator.locks && navigator.locks.request) {
      return new Promise((resolve) => {
        navigator.locks
          .request(LOCK_NAME, { ifAvailable: true }, (lock) => {
            resolve(lock !== null);
            // Held for the page's life: the browser lets it go when the tab closes.
            return lock ? new Promise(() => {}) : undefined;
          })
          .catch(() => resolve(takeHeartbeatLock()));
      });
    }
    return Promise.resolve(takeHeartbeatLock());
  }

  const HEARTBEAT_KEY = LOCK_NAME + "-holder";
  const heartbeat = { me: Math.random().toString(36).slice(2), timer: 0 };
  // Whether another tab beats for the data now; a beat that does not read is none.
  function anotherTabBeats() {
    try {
      const holder = JSON.parse(localStorage.getItem(HEARTBEAT_KEY) || "null");
      return !!holder && holder.id !== heartbeat.me && Date.now() - holder.at < 3000;
    } catch (e) {
      return false;
    }
  }

  function takeHeartbeatLock() {
    try {
      if (anotherTabBeats()) return false;
      const beat = () => {
        if (anotherTabBeats()) return loseData();
        localStorage.setItem(HEARTBEAT_KEY, JSON.stringify({ id: heartbeat.me, at: Date.now() }));
      };
      beat();
      heartbeat.timer = setInterval(beat, 1000);
      addEventListener("pagehide", () => {
        const now = JSON.parse(localStorage.getItem(HEARTBEAT_KEY) || "null");
        if (now && now.id === heartbeat.me) localStorage.removeItem(HEARTBEAT_KEY);
      });
      return true;
    } catch (e) {
      return true;  // no storage to share: no other tab to share it with either
    }
  }

  // Another tab took the data while this one was not beating: from now on this one plays
  // without saving, as a second tab does from its start.
  function loseData() {
    clearInterval(heartbeat.timer);
    heartbeat.timer = 0;
    store.held = false;
    if (pageLines) showNotice(pageLines.openInAnotherTab, 8);
  }

  // --- The data directory in IndexedDB -----------------------------------------------------

  const store = {
    held: true,
    syncing: false,
    again: false,
    // Whether this tab may save into `dir` (the program asks once, at its start).
    holds(dir) {
      return dir === DATA_DIR ? this.held : true;
    },
    // A save renamed a finished file into place in the file system in memory: persist it. One
    // sync at a time; a save meanwhile gets a sync of its own after it, so none is lost.
    changed() {
      if (this.held && heartbeat.timer && anotherTabBeats()) loseData();
      if (!this.held) return;
      if (this.syncing) {
        this.again = true;
        return;
      }
      this.syncing = true;
      Module.FS.syncfs(false, (err) => {
        this.syncing = false;
        if (err) console.error("storage: saving to the browser's storage failed:", err);
        if (this.again) {
          this.again = false;
          this.changed();
        }
      });
    },
  };

  function mountDataDirectory() {
    // Storage the browser keeps under pressure too, where it grants it (an installed app, say).
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    const FS = Module.FS;
    FS.mkdirTree(DATA_DIR);
    FS.mount(FS.filesystems.IDBFS, {}, DATA_DIR);
    Module.addRunDependency("glidefire-storage");
    FS.syncfs(true, (err) => {
      if (err) console.error("storage: reading the browser's storage failed:", err);
      Module.removeRunDependency("glidefire-storage");
    });
    for (const [path, text] of Object.entries(launch.files || {})) {
      FS.mkdirTree(path.slice(0, path.lastIndexOf("/")) || "/");
      FS.writeFile(path, text);
    }
  }

  // --- The page's events as the device's ---------------------------------------------------

  // The player leaves without closing the game when the page is hidden (another tab or app, the
  // screen off) or covered by the "turn your phone" notice of a phone held upright: the app
  // leaving, as on a phone. The frame that hears it runs at once, since the browser stops calling
  // back for frames in the background and may end the page there.
  const upright = matchMedia("(orientation: portrait) and (pointer: coarse)");
  let away = false;
  function setAway(now) {
    if (!Module._glidefire_page_away || now === away) return;
    away = now;
    Module._glidefire_page_away(now ? 1 : 0);
    if (now) Module._glidefire_frame_now();
  }
  const followPage = () => setAway(document.visibilityState === "hidden" || upright.matches);
  document.addEventListener("visibilitychange", followPage);
  upright.addEventListener("change", followPage);
  addEventListener("pageshow", followPage);
  addEventListener("pagehide", () => setAway(true));

  // Full screen and landscape need a gesture, and so does sound: each tap tries what is missing.
  function gesture() {
    armBack();
    const root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen && !gesture.askedFullscreen) {
      gesture.askedFullscreen = true;
      root.requestFullscreen({ navigationUI: "hide" })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
        .catch(() => {});
    }
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === "suspended") audio.resume().catch(() => {});
  }
  document.addEventListener("touchend", gesture, true);
  document.addEventListener("pointerup", gesture, true);
  document.addEventListener("keydown", gesture, true);

  // The back button: a history entry of our own to step back from, each step the back key
  // (Escape, as on a desktop). Browsers skip entries a page adds without a gesture, so the entry
  // is added (and put back after each step) on a tap.
  function armBack() {
    if (!ended && !(history.state && history.state.glidefire)) history.pushState({ glidefire: true }, "");
  }
  addEventListener("popstate", () => {
    if (ended || (history.state && history.state.glidefire)) return;
    for (const type of ["keydown", "keyup"])
      dispatchEvent(new KeyboardEvent(type, { key: "Escape", code: "Escape", bubbles: true }));
  });

  let ended = false;
  // The game quit (the back key twice on the menu, or a run's --frames done): the next back
  // leaves the page.
  function onExit(code) {
    ended = true;
    window.glidefireExitCode = code;
    $("ended").hidden = false;
    $("ended").addEventListener("click", () => location.reload());
    console.log("glidefire: ended with exit code " + code);
  }

  // The page's own lines in the game's language, told by the program at its start and whenever
  // the player picks another; the second tab's notice waits for them.
  let pageLines = null;
  function speak(lines) {
    const first = !pageLines;
    pageLines = lines;
    $("turn-text").textContent = lines.turnToPlay;
    $("ended-text").textContent = lines.gameClosed;
    if (store.held) return;
    if (first) showNotice(lines.openInAnotherTab, 8);
    else $("notice").textContent = lines.openInAnotherTab;
  }

  function firstFrame() {
    $("loading").hidden = true;
    performance.mark("glidefire-first-frame");
    window.glidefireFirstFrame = performance.now();
    // The offline copy once the game runs, so its fetches never hold up the first frame.
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
  }

  // --- Start ---------------------------------------------------------------------------------

  const Module = (window.Module = {
    canvas: $("canvas"),
    arguments: launch.arguments || [],
    glidefireStore: store,
    glidefireSpeak: speak,
    preRun: [mountDataDirectory],
    // The first frame runs in the first animation frame after the start; this one follows it.
    postRun: [() => {
      performance.mark("glidefire-started");
      followPage();
      requestAnimationFrame(firstFrame);
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onExit,
  });

  async function start() {
    progress();
    const [wasm, data, held] = await Promise.all([
      fetchWithProgress("glidefire.wasm"),
      fetchWithProgress("glidefire.data"),
      takeDataLock(),
    ]);
    performance.mark("glidefire-loaded");
    store.held = held;
    Module.getPreloadedPackage = () => data.buffer;
    Module.instantiateWasm = (imports, done) => {
      WebAssembly.instantiate(wasm, imports).then((r) => done(r.instance, r.module));
      return {};
    };
    const script = document.createElement("script");
    script.src = "glidefire.js";
    document.body.appendChild(script);
  }

  start().catch((e) => {
    $("loading-text").textContent = "The game could not load: " + e.message;
    console.error(e);
  });
})();
