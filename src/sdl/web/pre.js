// Runs inside the game's module before main: the browser's storage for the settings,
// statistics and analytics, sound that starts with the first tap, and the test hooks.

// The data folder (BrowserStorage.hpp) is kept in IndexedDB, a record per file in the layout
// emscripten's IDBFS used before (database "/persistent", store "FILE_DATA", keyed by path), so
// what a player kept stays. main waits until it is read in. Tabs of the site take turns writing
// (a Web Lock); each write-out reads the stored files again and puts only this tab's changes
// onto them: for the settings and statistics the game's own changes, kept in its stores'
// journals (a setting its key set, a statistic a count raised), for the analytics the lines
// added.
Module['zarvoStorage'] = (function() {
  var FOLDER = '/persistent';
  var DATABASE = '/persistent';
  var STORE = 'FILE_DATA';
  var FILES = {'settings.json': 'merge', 'statistics.json': 'merge', 'analytics.jsonl': 'lines'};
  // A write-out that has not finished by then has failed (some browsers never answer one that
  // the quota stopped).
  var WRITE_TIMEOUT_MS = 8000;
  var OPEN_TIMEOUT_MS = 8000;
  var REGULAR_FILE = 33188; // S_IFREG | 0644, as IDBFS kept it

  var storage = {
    db: null,
    // The analytics as this tab last read or wrote them: its new lines come after.
    base: {},
    busy: false,
    again: false,
    failedOnce: false,
    attempts: 0,
    writeOuts: 0,
    failures: 0,
  };

  function tell(text) {
    if (Module['zarvoNotice']) {
      Module['zarvoNotice'](text);
    }
    console.warn('zarvo: ' + text);
  }

  function path(name) {
    return FOLDER + '/' + name;
  }

  function readLocal(name) {
    try {
      return FS.readFile(path(name), {encoding: 'utf8'});
    } catch (e) {
      return null;
    }
  }

  function writeLocal(name, text) {
    FS.writeFile(path(name), text);
  }

  function textOf(record) {
    if (!record || !record.contents || (record.mode & 61440) !== 32768) {
      return null;
    }
    return new TextDecoder().decode(record.contents);
  }

  function recordOf(text) {
    return {timestamp: new Date(), mode: REGULAR_FILE, contents: new TextEncoder().encode(text)};
  }

  // Calls the game with strings made for it on the way in.
  function withStrings(strings, call) {
    var pointers = strings.map(function(text) { return allocateUTF8(text); });
    try {
      return call.apply(null, pointers);
    } finally {
      pointers.forEach(function(p) { _free(p); });
    }
  }

  // A store of the game (settings, statistics): how many changes its journal holds, and what is
  // stored with them applied (BrowserStorage.cpp).
  function journalLength(name) {
    return withStrings([name], Module['_zarvo_storage_journal']);
  }

  function withJournal(name, stored) {
    return withStrings([name, stored || ''], function(n, s) {
      return UTF8ToString(Module['_zarvo_storage_merge'](n, s));
    });
  }

  // The lines this tab added to the analytics since `before`, after the stored ones.
  function withLines(stored, before, after) {
    var added = before !== null && after.startsWith(before) ? after.slice(before.length) : after;
    return (stored || '') + added;
  }

  function open() {
    return new Promise(function(done, failed) {
      if (typeof indexedDB === 'undefined' || !indexedDB) {
        failed(new Error('no IndexedDB'));
        return;
      }
      var timer = setTimeout(function() { failed(new Error('IndexedDB does not answer')); },
                             OPEN_TIMEOUT_MS);
      var request;
      try {
        request = indexedDB.open(DATABASE, 21);
      } catch (e) {
        clearTimeout(timer);
        failed(e);
        return;
      }
      request.onupgradeneeded = function() {
        var db = request.result;
        if (!db.objectStoreNames.contains(STORE)) {
          db.createObjectStore(STORE).createIndex('timestamp', 'timestamp', {unique: false});
        }
      };
      request.onsuccess = function() {
        clearTimeout(timer);
        done(request.result);
      };
      request.onerror = function() {
        clearTimeout(timer);
        failed(request.error || new Error('IndexedDB refused'));
      };
    });
  }

  // Reads every kept file into `into` (name → text) within `transaction`; `then` runs when all
  // have come.
  function readStored(transaction, into, then) {
    var names = Object.keys(FILES);
    var left = names.length;
    var store = transaction.objectStore(STORE);
    names.forEach(function(name) {
      var request = store.get(path(name));
      request.onsuccess = function() {
        into[name] = textOf(request.result);
        if (--left === 0) {
          then();
        }
      };
    });
  }

  storage.load = function(done) {
    FS.mkdir(FOLDER);
    open().then(function(db) {
      storage.db = db;
      var transaction = db.transaction(STORE, 'readonly');
      var stored = {};
      readStored(transaction, stored, function() {});
      transaction.oncomplete = function() {
        Object.keys(stored).forEach(function(name) {
          if (stored[name] !== null) {
            writeLocal(name, stored[name]);
          }
        });
        storage.base = stored;
        done();
      };
      transaction.onabort = transaction.onerror = function() {
        storage.db = null;
        tell('This browser keeps nothing of Zarvo here: the settings and statistics last until ' +
             'the page closes.');
        done();
      };
    }).catch(function(error) {
      // No IndexedDB (private windows of some browsers): play on, keeping nothing.
      tell('This browser keeps nothing of Zarvo here (' + error.message + '): the settings and ' +
           'statistics last until the page closes.');
      done();
    });
  };

  function whileLocked(work) {
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request('zarvo-data', work).catch(function() {});
    } else {
      work();
    }
  }

  // The end of write-out `attempt`, once: a late answer after its time-out says nothing more.
  function finished(attempt, ok, why) {
    if (!storage.busy || attempt !== storage.attempts) {
      return;
    }
    storage.busy = false;
    if (ok) {
      ++storage.writeOuts;
      if (storage.failedOnce) {
        storage.failedOnce = false;
        tell('Zarvo is saving again.');
      }
    } else {
      ++storage.failures;
      if (!storage.failedOnce) {
        storage.failedOnce = true;
        tell('Zarvo cannot save here (' + why + '); this tab keeps playing and saves at the ' +
             'next change.');
      }
    }
    if (storage.again) {
      storage.again = false;
      storage.flush();
    }
  }

  // One write-out, under the lock; resolves when IndexedDB has finished with it, or at its
  // time-out (IndexedDB itself runs one writing transaction after the other, so the next one
  // reads what this one stored, however late it ends).
  function writeOut() {
    var attempt = storage.attempts;
    return new Promise(function(released) {
      var transaction;
      try {
        transaction = storage.db.transaction(STORE, 'readwrite');
      } catch (e) {
        finished(attempt, false, e.message);
        released();
        return;
      }
      var timer = setTimeout(function() {
        finished(attempt, false, 'the browser did not answer');
        released();
      }, WRITE_TIMEOUT_MS);
      var stored = {};
      var written = {}; // name → what went to storage, and what of this tab's it holds
      readStored(transaction, stored, function() {
        var store = transaction.objectStore(STORE);
        Object.keys(FILES).forEach(function(name) {
          var merged;
          if (FILES[name] === 'lines') {
            var local = readLocal(name);
            var before = storage.base[name] === undefined ? null : storage.base[name];
            if (local === null || local === before) {
              return;
            }
            merged = withLines(stored[name], before, local);
            written[name] = {merged: merged, local: local};
          } else {
            var count = journalLength(name);
            if (count === 0) {
              return;
            }
            merged = withJournal(name, stored[name]);
            written[name] = {merged: merged, count: count};
          }
          store.put(recordOf(merged), path(name));
        });
      });
      transaction.oncomplete = function() {
        clearTimeout(timer);
        Object.keys(written).forEach(function(name) {
          var w = written[name];
          if (FILES[name] === 'lines') {
            storage.base[name] = w.merged;
            // Lines the game added while the write was under way go with the next one.
            var now = readLocal(name);
            writeLocal(name, now === w.local ? w.merged : withLines(w.merged, w.local, now));
          } else {
            // The game reads what is stored, and puts what it changed meanwhile on top.
            writeLocal(name, w.merged);
            withStrings([name], function(n) { Module['_zarvo_storage_stored'](n, w.count); });
          }
        });
        finished(attempt, true);
        released();
      };
      transaction.onabort = transaction.onerror = function() {
        clearTimeout(timer);
        var error = transaction.error;
        finished(attempt, false, error && error.name === 'QuotaExceededError' ? 'the storage is full'
                                                                      : String(error || 'aborted'));
        released();
      };
    });
  }

  // Writes the data folder out. A change made while one write-out runs goes with the next.
  storage.flush = function() {
    if (!storage.db) {
      return;
    }
    if (storage.busy) {
      storage.again = true;
      return;
    }
    storage.busy = true;
    ++storage.attempts;
    whileLocked(writeOut);
  };
  return storage;
})();

Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  addRunDependency('zarvo-storage');
  Module['zarvoStorage'].load(function() { removeRunDependency('zarvo-storage'); });
});

// Browsers hold sound back until a user gesture, and Chromium does not count touchstart as
// one. The game's sound (WebAudio.cpp) makes its context at the first gesture and runs it only
// while something plays; that gesture, and every one after the page was hidden, lets it.
['touchend', 'pointerup', 'mouseup', 'keyup', 'keydown'].forEach(function(type) {
  window.addEventListener(type, function() {
    var sound = Module['zarvoSound'];
    if (!sound) {
      return;
    }
    if (!sound.context) {
      sound.make();
      if (sound.context && sound.context.state === 'running') {
        // Made within the gesture, it may run: stopped again until something plays.
        sound.unlocked = true;
        sound.settle();
        return;
      }
    }
    var context = sound.context;
    if (context && context.state !== 'running') {
      // Resumed within the gesture unlocks it; settle stops it again when nothing plays.
      context.resume().then(function() {
        sound.unlocked = sound.unlocked || context.state === 'running';
        sound.settle();
      }, function() {});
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

// Frames the game has run, for the tests that count how often a still page wakes.
Module['zarvoFrames'] = function() {
  return runtimeInitialized ? Module['_zarvo_frames_run']() : 0;
};
// Pictures the game still draws (ahead of need, while the screen stands still).
Module['zarvoPicturesLeft'] = function() {
  return runtimeInitialized ? Module['_zarvo_pictures_left']() : 0;
};
// The pictures' decoded bytes as the picture budget counts them, for the measures.
Module['zarvoPictureBytes'] = function() {
  return runtimeInitialized ? Module['_zarvo_picture_bytes']() : 0;
};
