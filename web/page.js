// The page around the game: the canvas laid out in portrait and letterboxed, the loading bar,
// the page's address as the game's command line, and the service worker that keeps the game
// for offline play.
(function() {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var statusText = document.getElementById('status');
  var fill = document.getElementById('fill');

  // The largest portrait rectangle between 9:21 and 9:16 that fits the window, centred. The
  // game lays out for the shape it starts with; later changes are letterboxed inside it.
  function layout() {
    var width = window.innerWidth;
    var height = window.innerHeight;
    var shape = Math.min(Math.max(width / height, 9 / 21), 9 / 16);
    var w = Math.floor(Math.min(width, height * shape));
    var h = Math.floor(w / shape);
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.style.left = Math.floor((width - w) / 2) + 'px';
    canvas.style.top = Math.floor((height - h) / 2) + 'px';
  }
  layout();
  window.addEventListener('resize', layout);
  canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });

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

  window.Module = {
    canvas: canvas,
    arguments: args,
    // emscripten reports the download as "Downloading data... (loaded/total)".
    setStatus: function(text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (m && Number(m[2]) > 0) {
        fill.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
      }
    },
    monitorRunDependencies: function(left) {
      if (left === 0) {
        fill.style.width = '100%';
      }
    },
    onRuntimeInitialized: function() {
      loading.style.display = 'none';
    },
    zarvoFailed: fail,
    onAbort: function(what) {
      fail(String(what));
    }
  };
  window.zarvo = {
    status: function() { return window.Module.zarvoStatus(); }
  };

  if ('serviceWorker' in navigator && window.location.protocol !== 'file:') {
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('sw.js').catch(function(error) {
        console.warn('zarvo: no offline play (' + error + ')');
      });
    });
  }
})();
