// Runs inside the game's module before main: the browser's storage for the settings and
// analytics, sound that starts with the first tap, and the status hook of the tests.

// The data folder (BrowserStorage.hpp) lives in IndexedDB. main waits until it is read in.
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  var folder = '/persistent';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('zarvo-storage');
  FS.syncfs(true, function(error) {
    if (error) {
      // No IndexedDB (a private window of some browsers): play on, keeping nothing.
      console.warn('zarvo: the browser keeps no settings here (' + error + ')');
    }
    removeRunDependency('zarvo-storage');
  });
});

// Writes the data folder out. Each write-out is one IndexedDB transaction (all or nothing);
// a change made while one runs is written by the next, never by two at once.
Module['zarvoStorage'] = {
  busy: false,
  again: false,
  flush: function() {
    var storage = Module['zarvoStorage'];
    if (storage.busy) {
      storage.again = true;
      return;
    }
    storage.busy = true;
    FS.syncfs(false, function(error) {
      if (error) {
        console.warn('zarvo: cannot keep the settings (' + error + ')');
      }
      storage.busy = false;
      if (storage.again) {
        storage.again = false;
        storage.flush();
      }
    });
  }
};

// Browsers hold sound back until a user gesture, and Chromium does not count touchstart as
// one (emscripten's own resumer listens for touchstart, mousedown and keydown only).
['touchend', 'pointerup', 'mouseup', 'keyup', 'keydown'].forEach(function(type) {
  window.addEventListener(type, function() {
    var sdl = Module['SDL2'];
    var context = sdl && sdl.audioContext;
    if (context && context.state === 'suspended') {
      context.resume();
    }
  }, true);
});

// The game as tests see it (src/app/GameStatus.hpp): page.evaluate(() => zarvo.status()).
// null until the game has started.
Module['zarvoStatus'] = function() {
  if (!runtimeInitialized) {
    return null;
  }
  var status = JSON.parse(UTF8ToString(Module['_zarvo_status']()));
  return status.scene === undefined ? null : status;
};
