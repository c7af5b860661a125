// The browser backend's JavaScript half (web.cpp is the other): the page's keys and pointer
// taken into a queue that the program drains at each poll, the picture painted into the
// canvas, the pauses in which the program hands the browser its event loop, and the program's
// files kept in the browser's storage (IndexedDB).
//
// The page (index.html) holds a canvas with the id "screen". It may set Module.onProgramEnd
// (the program has ended) and Module.onStorageError (the files cannot be kept).

// The files the program writes (the progress, games.pgn, CHESS.SAV) live in this folder, which
// is kept in IndexedDB and read back from it before the program starts.
var PAWN_STORE = '/store';
var PAWN_HOME = PAWN_STORE + '/pawnschool';

var PawnWeb = (function () {
  'use strict';
  var queue = [];          // [kind, a, b]: 1 a key (byte, scan code), 2 a move (x, y), 3 a button
  var waker = null;        // ends the program's idle pause when an event comes
  var canvas = null, context = null, image = null;
  var audio = null;

  // Resuming the program from a message task instead of a timer keeps the browser from
  // stretching its short timers (it does so to chains of nested timers).
  var channel = new MessageChannel();
  var resumers = [];
  // Just before the program goes on, PawnWeb.onPause (when set) may look at it as it paused:
  // the browser tests see a text that stands only for a moment there.
  channel.port1.onmessage = function () {
    var r = resumers.shift();
    if (PawnWeb.onPause) PawnWeb.onPause();
    if (r) r();
  };
  function soon(f) { resumers.push(f); channel.port2.postMessage(0); }

  function push(kind, a, b) {
    queue.push([kind, a, b]);
    if (waker) { var w = waker; waker = null; w(); }
  }

  // PC scan codes: the letters A..Z for the Alt combinations, and the keys without a character.
  var letterScan = [0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C];
  var scan = { ArrowUp: 0x48, ArrowDown: 0x50, ArrowLeft: 0x4B, ArrowRight: 0x4D, Home: 0x47,
               End: 0x4F, PageUp: 0x49, PageDown: 0x51, Insert: 0x52, Delete: 0x53 };
  var ctrlScan = { ArrowLeft: 0x73, ArrowRight: 0x74, Home: 0x77, End: 0x75 };

  // The console bytes of a key, as the window backend makes them; null for a key the program
  // does not know (it stays the browser's: F11, F12, Ctrl+R ...).
  function keyBytes(e) {
    var altGraph = e.getModifierState && e.getModifierState('AltGraph');
    var ctrl = e.ctrlKey && !altGraph, alt = e.altKey && !altGraph;
    if (alt && /^Key[A-Z]$/.test(e.code)) return [0, letterScan[e.code.charCodeAt(3) - 65]];
    switch (e.key) {
      case 'Enter': return [ctrl ? 10 : 13, 0];
      case 'Escape': return [27, 0];
      case 'Backspace': return [ctrl ? 127 : 8, 0];
      case 'Tab': return [9, 0];
    }
    if (scan[e.key]) return [0, (ctrl && ctrlScan[e.key]) || scan[e.key]];
    var f = /^F([1-9]|10)$/.exec(e.key);
    if (f) return [0, 0x3A + Number(f[1])];
    if (e.key.length === 1 && !ctrl && !alt) {
      var c = e.key.charCodeAt(0);
      if (c >= 32 && c < 127) return [c, 0];
    }
    return null;
  }

  function onKeyDown(e) {
    wakeAudio();
    if (e.altKey && e.key === 'Enter') {
      e.preventDefault();
      if (!e.repeat) toggleFullscreen();
      return;
    }
    var k = keyBytes(e);
    if (!k) return;
    // The program's keys are its own: F5 does not reload, Space does not scroll.
    e.preventDefault();
    push(1, k[0], k[1]);
  }

  // A point of the canvas in the 320 x 200 screen, whatever its size on the page.
  function screenPoint(e) {
    var r = canvas.getBoundingClientRect();
    var x = Math.floor((e.clientX - r.left) * 320 / r.width);
    var y = Math.floor((e.clientY - r.top) * 200 / r.height);
    return [Math.max(0, Math.min(319, x)), Math.max(0, Math.min(199, y))];
  }

  // Mouse, pen and touch alike: a finger is the mouse's left button.
  function onPointer(e) {
    var p = screenPoint(e);
    push(2, p[0], p[1]);
    var button = e.button === 2 ? 1 : e.button === 0 ? 0 : -1;
    if (e.type === 'pointerdown') {
      wakeAudio();
      canvas.setPointerCapture(e.pointerId);
      if (button >= 0) push(3, button, 1);
    } else if (e.type === 'pointerup' || e.type === 'pointercancel') {
      if (button >= 0 || e.type === 'pointercancel') push(3, Math.max(button, 0), 0);
    }
    e.preventDefault();
  }

  function toggleFullscreen() {
    var box = canvas.closest('[data-fullscreen]') || canvas;
    if (document.fullscreenElement) document.exitFullscreen();
    else if (box.requestFullscreen) box.requestFullscreen().catch(function () {});
  }

  // Sound: one audio context, made at the first key or touch (a browser starts audio only after
  // a user's gesture), running only while a sound plays: a tab at rest runs no audio. A sound's
  // samples become an AudioBuffer the first time it plays; the browser mixes the sounds that
  // play together, and their sum goes through the program's limiter curve.
  var Context = window.AudioContext || window.webkitAudioContext;
  var audio = null, limiter = null, limiterCurve = null;
  var buffers = {};        // by the sound's name
  var playing = [];        // the sources that play now
  var restTimer = 0;
  // Each sound the program asked for while not muted, { name, played }: played when it went
  // to the audio context. The browser tests read it.
  var heard = [];

  function wakeAudio() {
    if (audio || !Context) return;
    try {
      audio = new Context();
      limiter = audio.createWaveShaper();
      if (limiterCurve) limiter.curve = limiterCurve;
      limiter.connect(audio.destination);
    } catch (e) {
      audio = null;  // no audio here: the program goes on silent
      return;
    }
    restSoon();
  }
  function quietly(promise) { if (promise && promise.catch) promise.catch(function () {}); }
  // A moment after the last sound ends, the context stops running.
  function restSoon() {
    clearTimeout(restTimer);
    restTimer = setTimeout(function () {
      if (!playing.length && audio.state === 'running') quietly(audio.suspend());
    }, 500);
  }
  function playSound(name, address, count) {
    var entry = { name: name, played: false };
    heard.push(entry);
    if (!audio || audio.state === 'closed' || !count) return;
    var buffer = buffers[name];
    if (!buffer) {
      buffer = audio.createBuffer(1, count, 44100);
      var out = buffer.getChannelData(0), first = address >> 1;
      for (var i = 0; i < count; ++i) out[i] = HEAP16[first + i] / 32768;
      buffers[name] = buffer;
    }
    var source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(limiter);
    source.onended = function () {
      var at = playing.indexOf(source);
      if (at >= 0) playing.splice(at, 1);
      source.disconnect();
      if (!playing.length) restSoon();
    };
    playing.push(source);
    clearTimeout(restTimer);
    if (audio.state === 'suspended') quietly(audio.resume());
    source.start();
    entry.played = true;
  }
  function stopSounds() {
    // Each source's onended takes it off the list.
    playing.slice().forEach(function (source) { source.stop(); });
  }

  return {
    start: function () {
      canvas = Module.canvas || document.getElementById('screen');
      if (!canvas) return 0;
      canvas.width = 320;
      canvas.height = 200;
      context = canvas.getContext('2d', { alpha: false });
      window.addEventListener('keydown', onKeyDown);
      ['pointerdown', 'pointermove', 'pointerup', 'pointercancel'].forEach(function (t) {
        canvas.addEventListener(t, onPointer);
      });
      canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
      return 1;
    },
    takeEvent: function (out) {
      var e = queue.shift();
      if (!e) return 0;
      HEAP32[out >> 2] = e[1];
      HEAP32[(out >> 2) + 1] = e[2];
      return e[0];
    },
    eventsWaiting: function () { return queue.length > 0 ? 1 : 0; },
    pause: function (ms, wakeOnInput) {
      return new Promise(function (resolve) {
        if (wakeOnInput && queue.length) { soon(resolve); return; }
        var timer = 0;
        function done() {
          if (timer) clearTimeout(timer);
          waker = null;
          soon(resolve);
        }
        if (wakeOnInput) waker = done;
        if (ms > 0) timer = setTimeout(done, Math.ceil(ms));
        else done();
      });
    },
    show: function (address) {
      if (!image) image = context.createImageData(320, 200);
      image.data.set(HEAPU8.subarray(address, address + 320 * 200 * 4));
      context.putImageData(image, 0, 0);
    },
    exitStatus: undefined,
    ended: function (status) {
      PawnWeb.exitStatus = status;
      if (Module.onProgramEnd) Module.onProgramEnd(status);
    },
    onPause: null,
    toggleFullscreen: toggleFullscreen,
    audioStart: function (address, n) {
      limiterCurve = new Float32Array(HEAPF32.subarray(address >> 2, (address >> 2) + n));
      if (limiter) limiter.curve = limiterCurve;
    },
    playSound: playSound,
    stopSounds: stopSounds,
    heard: heard,
    // Whether audio runs now (a sound plays, or has only just ended).
    audioAvailable: function () { return !!audio; },
    audioRunning: function () { return !!audio && audio.state === 'running'; },
    // Calls a function of the program (one of its exports, by its C name) from the page while
    // the program is paused in a wait. The paused functions' frames stay in the C stack's
    // memory, where the call would write its own: it runs a good way below them. Strings go
    // into that memory for the call; a returned string is read back when asked for.
    call: function (name, args, returnsString) {
      var sp = stackSave();
      stackRestore((sp - 262144) & ~15);
      try {
        var values = (args || []).map(function (a) {
          if (typeof a !== 'string') return a;
          var n = lengthBytesUTF8(a) + 1, p = stackAlloc(n);
          stringToUTF8(a, p, n);
          return p;
        });
        var r = Module['_' + name].apply(null, values);
        return returnsString ? UTF8ToString(r) : r;
      } finally {
        stackRestore(sp);
      }
    },
    // A file the program keeps (its name in the program's folder), or null.
    readFile: function (name) {
      try { return FS.readFile(PAWN_HOME + '/' + name); } catch (e) { return null; }
    },
  };
})();

// The program's folder: mounted on IndexedDB and filled from it before main() runs. Each file
// the program puts in place (every write of the program ends in a rename) goes to IndexedDB at
// once, in one transaction begun before the rename returns: a page reloaded right after a save
// keeps it. A page being left may end that transaction before it is done, so what the program
// puts in place while the page is left (the child's place) is also copied into localStorage,
// which keeps it at once, and put back from there at the next visit.
Module.preRun = [].concat(Module.preRun || [], function () {
  FS.mkdir(PAWN_STORE);
  FS.mount(IDBFS, {}, PAWN_STORE);
  // Where the program looks for its files: the progress and games.pgn under XDG_DATA_HOME,
  // the saved game in the working folder. No login name goes into the games' records.
  ENV.XDG_DATA_HOME = PAWN_STORE;
  ENV.USER = undefined;
  var database = null;
  var leaving = false;
  var asideKey = 'pawnschool.left:';
  function failed(error) {
    if (Module.onStorageError) Module.onStorageError(error);
  }
  // Runs f (the page's call that keeps the child's place) with its files also set aside.
  PawnWeb.whileLeaving = function (f) {
    leaving = true;
    try { f(); } finally { leaving = false; }
  };
  function setAside(path) {
    try {
      var bytes = FS.readFile(path), text = '';
      for (var i = 0; i < bytes.length; ++i) text += String.fromCharCode(bytes[i]);
      localStorage.setItem(asideKey + path, text);
    } catch (e) { /* no localStorage, or no room: IndexedDB may still have it */ }
  }
  // The files set aside at the last leave, put back in place; their names.
  function putBack() {
    var names = [];
    try {
      for (var i = 0; i < localStorage.length; ++i) {
        var key = localStorage.key(i);
        if (key.indexOf(asideKey + PAWN_HOME + '/') === 0) names.push(key.slice(asideKey.length));
      }
      names.forEach(function (path) {
        var text = localStorage.getItem(asideKey + path), bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
        FS.writeFile(path, bytes);
        FS.chmod(path, 420);  // rw-r--r--
      });
    } catch (e) { /* no localStorage */ }
    return names;
  }
  addRunDependency('pawn-store');
  FS.syncfs(true, function (error) {
    try { FS.mkdir(PAWN_HOME); } catch (e) { /* there already */ }
    FS.chdir(PAWN_HOME);
    var backInPlace = putBack();
    if (error) {
      failed(error);
      removeRunDependency('pawn-store');
      return;
    }
    IDBFS.getDB(PAWN_STORE, function (e, db) {
      database = db;
      // Once IndexedDB holds them, the files set aside are no longer needed there.
      backInPlace.forEach(function (path) {
        keep(path, null, function () { localStorage.removeItem(asideKey + path); });
      });
      removeRunDependency('pawn-store');
    });
  });
  // The file at path as it is now, with the folders above it, and the file it replaced gone;
  // then done(), if given.
  function keep(path, replaced, done) {
    if (leaving) setAside(path);
    if (!database) return;
    try {
      var transaction = database.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      transaction.onerror = function (e) { failed(e.target.error); };
      if (done) transaction.oncomplete = done;
      var parts = path.split('/');
      for (var i = 3; i <= parts.length; ++i) {
        var p = parts.slice(0, i).join('/');
        IDBFS.loadLocalEntry(p, function (error, entry) { if (!error) store.put(entry, p); });
      }
      if (replaced) store.delete(replaced);
      if (transaction.commit) transaction.commit();
    } catch (e) {
      failed(e);
    }
  }
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    // CHESS.SAV is named relative to the working folder, the others by their whole path.
    from = PATH_FS.resolve(String(from));
    to = PATH_FS.resolve(String(to));
    if (to.indexOf(PAWN_STORE + '/') === 0) keep(to, from.indexOf(PAWN_STORE + '/') === 0 ? from : null);
  };
});
