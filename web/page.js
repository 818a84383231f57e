// The page around the game: the canvas laid out over the screen's safe area, the
// game's files downloaded with a bar of bytes (a failed or stalled download says so and tries
// again), the page's address as the game's command line, notices, and the service worker that
// keeps the game for offline play.
(function() {
  'use strict';
  var canvas = document.getElementById('canvas');
  var safe = document.getElementById('safe');
  var loading = document.getElementById('loading');
  var statusText = document.getElementById('status');
  var fill = document.getElementById('fill');
  var bytesText = document.getElementById('bytes');
  var retryButton = document.getElementById('retry');
  var notice = document.getElementById('notice');
  // The build's files: their sizes and SHA-256 digests, and the version they make together.
  var build = JSON.parse(document.getElementById('zarvo-build').textContent);
  var MODULE_FILES = ['zarvo.js', 'zarvo.wasm', 'zarvo.data'];

  // The screen less what a notch or a rounded corner covers.
  function safeArea() {
    var style = window.getComputedStyle(safe);
    var inset = function(side) { return parseFloat(style['padding' + side]) || 0; };
    var top = inset('Top');
    var left = inset('Left');
    return {
      left: left, top: top,
      width: Math.max(1, window.innerWidth - left - inset('Right')),
      height: Math.max(1, window.innerHeight - top - inset('Bottom')),
    };
  }

  // The whole safe area, whatever its shape: no tap area of the game goes under a notch. The
  // game lays itself out for the shape, and again when it changes (a phone turned, a window
  // resized).
  function layout() {
    var area = safeArea();
    var w = Math.floor(area.width);
    var h = Math.floor(area.height);
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    // The game takes its window's size from here: SDL sets the canvas's own style as it pleases.
    canvas.dataset.width = w;
    canvas.dataset.height = h;
    canvas.style.left = Math.floor(area.left + (area.width - w) / 2) + 'px';
    canvas.style.top = Math.floor(area.top + (area.height - h) / 2) + 'px';
    notice.style.top = Math.floor(area.top + 12) + 'px';
  }
  layout();
  window.addEventListener('resize', layout);
  canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });

  // One line for the player, for a few seconds.
  var noticeTimer = 0;
  function tell(text) {
    notice.textContent = text;
    notice.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(function() { notice.hidden = true; }, 8000);
  }

  // ?seed=7&scene=MultiPlayer&timing → --seed 7 --scene MultiPlayer --timing
  var args = [];
  new URLSearchParams(window.location.search).forEach(function(value, key) {
    args.push('--' + key);
    if (value !== '') {
      args.push(value);
    }
  });

  function fail(message) {
    loading.className = 'failed';
    loading.style.display = '';
    statusText.textContent = 'Zarvo cannot start: ' + message;
  }

  // The download: every file of the build once, with its bytes counted on the bar. A file that
  // fails, stalls or does not match the build is fetched again, by itself after a pause that
  // doubles each time (while the page shows), or at once by Retry.
  var STALL_MS = 15000;
  var total = MODULE_FILES.reduce(function(sum, f) { return sum + build.files[f].size; }, 0);
  var received = {};
  var ready = {};
  var failures = 0;
  var retryTimer = 0;
  var retryAt = 0;

  function megabytes(n) {
    return (n / 1e6).toFixed(1);
  }

  function showProgress() {
    var got = MODULE_FILES.reduce(function(sum, f) { return sum + (received[f] || 0); }, 0);
    fill.style.width = (100 * Math.min(got, total) / total).toFixed(1) + '%';
    bytesText.textContent = megabytes(got) + ' of ' + megabytes(total) + ' MB';
  }

  function url(file) {
    return file + '?v=' + build.version;
  }

  function hex(buffer) {
    return Array.prototype.map.call(new Uint8Array(buffer), function(b) {
      return (b < 16 ? '0' : '') + b.toString(16);
    }).join('');
  }

  // Whether the bytes are the build's own (a host may serve another version's file meanwhile).
  function check(file, bytes) {
    if (bytes.byteLength !== build.files[file].size) {
      return Promise.reject(new Error(file + ' is not this version\'s'));
    }
    if (!window.crypto || !window.crypto.subtle) {
      return Promise.resolve(bytes); // no digests outside a secure context: the size must do
    }
    return window.crypto.subtle.digest('SHA-256', bytes).then(function(digest) {
      if (hex(digest) !== build.files[file].sha256) {
        throw new Error(file + ' is not this version\'s');
      }
      return bytes;
    });
  }

  // Reads a response's body, counting its bytes; fails when nothing comes for STALL_MS.
  function readCounted(file, body, abort) {
    var reader = body.getReader();
    var chunks = [];
    var length = 0;
    return new Promise(function(done, failed) {
      var stall = 0;
      function watch() {
        clearTimeout(stall);
        stall = setTimeout(function() {
          abort();
          failed(new Error('the download stalled'));
        }, STALL_MS);
      }
      function next() {
        watch();
        reader.read().then(function(step) {
          if (step.done) {
            clearTimeout(stall);
            var bytes = new Uint8Array(length);
            var at = 0;
            chunks.forEach(function(c) { bytes.set(c, at); at += c.length; });
            done(bytes.buffer);
            return;
          }
          chunks.push(step.value);
          length += step.value.length;
          received[file] = length;
          showProgress();
          next();
        }, function(error) {
          clearTimeout(stall);
          failed(error);
        });
      }
      next();
    });
  }

  // Keeps a verified file for the service worker, which then need not fetch it again.
  function keep(file, bytes, type) {
    if (!window.caches) {
      return;
    }
    caches.open('zarvo-' + build.version).then(function(cache) {
      return cache.put(url(file), new Response(bytes, {headers: {'Content-Type': type}}));
    }).catch(function() {});
  }

  var TYPES = {
    'zarvo.js': 'text/javascript',
    'zarvo.wasm': 'application/wasm',
    'zarvo.data': 'application/octet-stream',
  };

  function download(file) {
    var controller = window.AbortController ? new AbortController() : null;
    var abort = function() { if (controller) { controller.abort(); } };
    received[file] = 0;
    // An answer that does not come at all is a stall too.
    var stalled = false;
    var waiting = setTimeout(function() {
      stalled = true;
      abort();
    }, STALL_MS);
    return fetch(url(file), {signal: controller && controller.signal}).then(function(response) {
      clearTimeout(waiting);
      if (!response.ok) {
        throw new Error(file + ': ' + response.status + ' ' + response.statusText);
      }
      if (file !== 'zarvo.wasm' || !WebAssembly.compileStreaming) {
        return readCounted(file, response.body, abort).then(function(bytes) {
          return check(file, bytes);
        }).then(function(bytes) {
          keep(file, bytes, TYPES[file]);
          return file === 'zarvo.wasm' ? WebAssembly.compile(bytes) : bytes;
        });
      }
      // The wasm compiles as it comes in, beside the copy that is counted and checked.
      var branches = response.body.tee();
      var compiled = WebAssembly.compileStreaming(
        new Response(branches[0], {headers: {'Content-Type': 'application/wasm'}}));
      return readCounted(file, branches[1], abort).then(function(bytes) {
        return check(file, bytes);
      }).then(function(bytes) {
        return compiled.then(function(module) {
          keep(file, bytes, TYPES[file]);
          return module;
        });
      }, function(error) {
        compiled.catch(function() {});
        throw error;
      });
    }).catch(function(error) {
      clearTimeout(waiting);
      abort();
      throw stalled ? new Error('the download stalled') : error;
    });
  }

  function why(error) {
    var text = String(error && error.message || error);
    return /fetch|network|Load failed/i.test(text) ? 'the connection was lost' : text;
  }

  function showStuck(error) {
    loading.className = 'stuck';
    var wait = Math.max(0, Math.round((retryAt - Date.now()) / 1000));
    statusText.textContent = 'The download failed (' + why(error) + '). ' +
      (document.visibilityState === 'visible' ? 'Trying again in ' + wait + ' s.' : 'Retry?');
  }

  function scheduleRetry(error) {
    ++failures;
    var delay = Math.min(30000, 1000 * Math.pow(2, failures - 1));
    retryAt = Date.now() + delay;
    clearTimeout(retryTimer);
    var tick = function() {
      if (Date.now() >= retryAt && document.visibilityState === 'visible') {
        startDownloads();
        return;
      }
      showStuck(error);
      // A hidden page waits for the player to come back.
      retryTimer = document.visibilityState === 'visible' ? setTimeout(tick, 1000) : 0;
    };
    tick();
  }

  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'visible' && loading.className === 'stuck' && !retryTimer) {
      startDownloads();
    }
  });

  retryButton.addEventListener('click', function() {
    failures = 0;
    startDownloads();
  });

  var downloading = false;
  function startDownloads() {
    clearTimeout(retryTimer);
    retryTimer = 0;
    if (downloading) {
      return;
    }
    downloading = true;
    loading.className = '';
    statusText.textContent = 'Zarvo';
    var missing = MODULE_FILES.filter(function(f) { return !(f in ready); });
    Promise.all(missing.map(function(file) {
      return download(file).then(function(result) { ready[file] = result; });
    })).then(function() {
      downloading = false;
      start();
    }, function(error) {
      downloading = false;
      console.warn('zarvo: download failed (' + why(error) + ')');
      scheduleRetry(error);
    });
    showProgress();
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    instantiateWasm: function(imports, receive) {
      WebAssembly.instantiate(ready['zarvo.wasm'], imports).then(function(instance) {
        receive(instance, ready['zarvo.wasm']);
      }, function(error) {
        fail(String(error));
      });
      return {};
    },
    // The packed assets, already here (the packager asks before it would fetch them).
    getPreloadedPackage: function() {
      return ready['zarvo.data'];
    },
    // The loading screen stays until the game's first frame is on screen: the game draws its
    // pictures in short slices before that.
    zarvoShown: function() {
      loading.style.display = 'none';
    },
    zarvoFailed: fail,
    zarvoNotice: tell,
    onAbort: function(what) {
      fail(String(what));
    }
  };
  window.zarvo = {
    // null until the game runs.
    status: function() { return window.Module.zarvoStatus ? window.Module.zarvoStatus() : null; },
    frames: function() { return window.Module.zarvoFrames ? window.Module.zarvoFrames() : 0; },
    picturesLeft: function() {
      return window.Module.zarvoPicturesLeft ? window.Module.zarvoPicturesLeft() : 0;
    },
    pictureBytes: function() {
      return window.Module.zarvoPictureBytes ? window.Module.zarvoPictureBytes() : 0;
    },
    storage: function() { return window.Module.zarvoStorage; },
  };

  // The game's WebGL context, made before the game in tasks of its own: a browser may take a
  // while to make one and to enable its extensions, and the game's start-up is then shorter.
  // The attributes are the ones SDL's renderer asks for (WebGL 1, no alpha, no antialiasing),
  // so that the game's request returns this context; the extensions are the ones emscripten
  // enables (all but the debugging ones and lose_context), a few a task.
  function prepareContext(then) {
    var gl = canvas.getContext('webgl', {
      alpha: false, antialias: false, depth: true, stencil: false, premultipliedAlpha: true,
      preserveDrawingBuffer: false,
    });
    var extensions = ((gl && gl.getSupportedExtensions()) || []).filter(function(name) {
      return !name.includes('lose_context') && !name.includes('debug');
    });
    var enableSome = function() {
      extensions.splice(0, 8).forEach(function(name) { gl.getExtension(name); });
      setTimeout(extensions.length ? enableSome : then, 0);
    };
    setTimeout(enableSome, 0);
  }

  function start() {
    prepareContext(startGame);
  }

  function startGame() {
    var script = document.createElement('script');
    var code = new TextDecoder().decode(ready['zarvo.js']);
    script.src = URL.createObjectURL(new Blob([code], {type: 'text/javascript'}));
    document.body.appendChild(script);
    registerWorker();
  }

  // The worker keeps this version for offline play and brings the next one: a new version
  // installs beside the old, takes over when it is whole, and the next visit loads it.
  function registerWorker() {
    if (!('serviceWorker' in navigator) || window.location.protocol === 'file:') {
      return;
    }
    navigator.serviceWorker.register('sw.js').catch(function(error) {
      console.warn('zarvo: no offline play (' + error + ')');
    });
  }

  startDownloads();
})();
