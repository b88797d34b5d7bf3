// A small training game for the web game host. One script serves every
// stand-in game; window.GAME_CONFIG (written into index.html) picks the task.
(function () {
  'use strict';

  var cfg = window.GAME_CONFIG || {};
  var params = cfg.params || {};
  var HANDLERS = ['gameStart', 'gameSuccess', 'gameFail', 'gameQuit', 'gameComplete', 'reward', 'gameOver',
    'gameEnd', 'levelComplete', 'levelSuccess', 'levelFail', 'gameClose', 'updateScore'];
  var W = 1600, H = 900;                       // logical stage, fitted into the canvas
  var AREA = { x: 80, y: 150, w: 1440, h: 700 }; // where the task is drawn
  var DEFAULT_LEVELS = [
    { count: 9, ease: 1.0, trials: 3 }, { count: 12, ease: 0.8, trials: 3 }, { count: 16, ease: 0.6, trials: 3 },
    { count: 20, ease: 0.45, trials: 3 }, { count: 25, ease: 0.3, trials: 3 }];

  var canvas = document.getElementById('GameCanvas');
  var ctx = canvas.getContext('2d');
  var animCanvas = document.getElementById('animationCanvas');
  var actx = animCanvas ? animCanvas.getContext('2d') : null;
  var view = { s: 1, ox: 0, oy: 0 };
  var levels = DEFAULT_LEVELS;
  var assets = { badge: null, noise: null, sound: null };
  var effects = [];
  var dirty = true; // something changed since the last drawn frame
  var audio = null;
  var game = { phase: 'intro', level: 0, score: 0, streak: 0, done: 0, errors: 0, trial: null, note: '', noteUntil: 0,
    timeLeft: 0, lastTick: 0 };
  window.gameReady = false;
  window.gameMessages = [];

  // ---- host ---------------------------------------------------------------

  // Every event goes out through the page bridge and to the host's named
  // handler; the handler's answer is logged so a run shows the round trip.
  function report(name, detail) {
    var data = { game: cfg.number, level: game.level + 1, score: game.score, detail: detail === undefined ? null : detail };
    window.gameMessages.push({ event: name, data: data });
    if (window.HostviewInterface) {
      window.HostviewInterface.postMessage({ type: 'game_event', event: name, data: data });
    }
    var host = window.hostview;
    if (host && typeof host.callHandler === 'function') {
      Promise.resolve(host.callHandler(name, data)).then(function (result) {
        console.log('处理器 ' + name + ' 返回: ' + JSON.stringify(result));
      }, function (error) {
        console.log('处理器 ' + name + ' 出错: ' + error);
      });
    } else {
      console.log('处理器 ' + name + ' 未提供');
    }
  }

  // ---- helpers -------------------------------------------------------------

  function rand(n) { return Math.floor(Math.random() * n); }
  function pick(list) { return list[rand(list.length)]; }
  function shuffle(list) {
    for (var i = list.length - 1; i > 0; i--) { var j = rand(i + 1); var t = list[i]; list[i] = list[j]; list[j] = t; }
    return list;
  }
  function level() { return levels[Math.min(game.level, levels.length - 1)]; }
  function ease() { return level().ease; }
  function hexToRgb(hex) {
    var v = parseInt(hex.slice(1), 16);
    return [(v >> 16) & 255, (v >> 8) & 255, v & 255];
  }
  var bg = hexToRgb(cfg.background || '#4a6fa5');
  // A colour between the background (0) and white (1): the contrast of a symbol.
  function tint(contrast) {
    var c = bg.map(function (v) { return Math.round(v + (255 - v) * contrast); });
    return 'rgb(' + c[0] + ',' + c[1] + ',' + c[2] + ')';
  }

  // Grid cells over the task area for `count` items, slightly jittered.
  function gridCells(count, area) {
    area = area || AREA;
    var cols = Math.ceil(Math.sqrt(count * area.w / area.h));
    var rows = Math.ceil(count / cols);
    var cw = area.w / cols, ch = area.h / rows, size = Math.min(cw, ch);
    var cells = [];
    for (var i = 0; i < count; i++) {
      var c = i % cols, r = Math.floor(i / cols);
      cells.push({ x: area.x + (c + 0.5) * cw + (Math.random() - 0.5) * cw * 0.15,
        y: area.y + (r + 0.5) * ch + (Math.random() - 0.5) * ch * 0.15, size: size * 0.78 });
    }
    return cells;
  }

  // Random spots that keep apart from each other.
  function scatter(count, radius) {
    var spots = [];
    for (var tries = 0; spots.length < count && tries < 5000; tries++) {
      var p = { x: AREA.x + radius + Math.random() * (AREA.w - 2 * radius),
        y: AREA.y + radius + Math.random() * (AREA.h - 2 * radius) };
      var free = spots.every(function (q) { return Math.hypot(p.x - q.x, p.y - q.y) > 2 * radius; });
      if (free) spots.push(p);
    }
    return spots;
  }

  function hit(item, x, y) { return Math.hypot(item.x - x, item.y - y) < item.size / 2; }

  // ---- Gabor patches -----------------------------------------------------------

  var gaborCache = {};
  // A Gabor patch of `size` pixels: a sine grating (stripes along `angle`
  // degrees) under a Gaussian window, kept as light or dark per pixel with
  // its opacity, so that it lies over whatever is beneath.
  function gabor(size, angle, cycles, contrast) {
    size = Math.max(8, Math.round(size));
    var key = [size, Math.round(angle), cycles.toFixed(2), contrast.toFixed(2)].join(':');
    if (gaborCache[key]) return gaborCache[key];
    var lum = new Uint8Array(size * size), alpha = new Float32Array(size * size);
    var th = angle * Math.PI / 180, cos = Math.cos(th), sin = Math.sin(th);
    var half = size / 2, sigma = size / 6, k = 2 * Math.PI * cycles / size;
    for (var y = 0; y < size; y++) {
      for (var x = 0; x < size; x++) {
        var dx = x - half + 0.5, dy = y - half + 0.5;
        var env = Math.exp(-(dx * dx + dy * dy) / (2 * sigma * sigma));
        var v = contrast * env * Math.cos(k * (dx * cos + dy * sin));
        lum[y * size + x] = v > 0 ? 255 : 0;
        alpha[y * size + x] = Math.min(1, Math.abs(v));
      }
    }
    gaborCache[key] = { size: size, lum: lum, alpha: alpha };
    return gaborCache[key];
  }

  // Patches are blended straight into the frame's pixels before anything else
  // is drawn: copying many small pictures with drawImage is very slow on
  // software-rendered canvases.
  var scene = null, patchPass = false;
  // `angle` is the direction of the stripes: 0 upright, 90 lying.
  function drawGabor(x, y, size, angle, cycles, contrast) {
    if (!patchPass) return;
    var p = gabor(size * view.s, angle, cycles || 4, contrast === undefined ? 0.9 : contrast);
    var x0 = Math.round(x * view.s + view.ox - p.size / 2), y0 = Math.round(y * view.s + view.oy - p.size / 2);
    var w = scene.width, h = scene.height, d = scene.data;
    for (var sy = 0; sy < p.size; sy++) {
      var py = y0 + sy;
      if (py < 0 || py >= h) continue;
      for (var sx = 0; sx < p.size; sx++) {
        var px = x0 + sx, i = sy * p.size + sx, a = p.alpha[i];
        if (px < 0 || px >= w || a < 0.004) continue;
        var o = (py * w + px) * 4, l = p.lum[i] * a, keep = 1 - a;
        d[o] = d[o] * keep + l;
        d[o + 1] = d[o + 1] * keep + l;
        d[o + 2] = d[o + 2] * keep + l;
      }
    }
  }

  // ---- symbols -----------------------------------------------------------------

  function drawText(text, x, y, size, color, weight) {
    ctx.fillStyle = color;
    ctx.font = (weight || 'bold') + ' ' + Math.round(size) + 'px "WenQuanYi Micro Hei", "Noto Sans CJK SC", sans-serif';
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillText(text, x, y);
  }
  function drawDisc(x, y, size, color) {
    ctx.fillStyle = color;
    ctx.beginPath();
    ctx.arc(x, y, size / 2, 0, 2 * Math.PI);
    ctx.fill();
  }
  // An E whose opening faces `dir` (0 right, 1 down, 2 left, 3 up).
  function drawE(x, y, size, dir, color) {
    var u = size / 5;
    ctx.save();
    ctx.translate(x, y);
    ctx.rotate(dir * Math.PI / 2);
    ctx.fillStyle = color;
    ctx.fillRect(-2.5 * u, -2.5 * u, u, 5 * u);
    for (var i = 0; i < 3; i++) ctx.fillRect(-2.5 * u, -2.5 * u + 2 * i * u, 5 * u, u);
    ctx.restore();
  }
  // A round face; `mood` bends the mouth (1 smile, 0 straight, -1 frown).
  function drawFace(x, y, size, mood, eyesShut) {
    drawDisc(x, y, size, '#ffd54f');
    ctx.strokeStyle = '#5d4037';
    ctx.fillStyle = '#5d4037';
    ctx.lineWidth = Math.max(2, size / 18);
    var ex = size * 0.17, ey = size * 0.12;
    [-1, 1].forEach(function (side) {
      if (eyesShut) {
        ctx.beginPath(); ctx.moveTo(x + side * ex - size * 0.07, y - ey); ctx.lineTo(x + side * ex + size * 0.07, y - ey); ctx.stroke();
      } else {
        ctx.beginPath(); ctx.arc(x + side * ex, y - ey, size * 0.055, 0, 2 * Math.PI); ctx.fill();
      }
    });
    ctx.beginPath();
    var my = y + size * 0.18, mw = size * 0.22, bend = mood * size * 0.14;
    ctx.moveTo(x - mw, my - bend / 2);
    ctx.quadraticCurveTo(x, my + bend, x + mw, my - bend / 2);
    ctx.stroke();
  }
  var BIRD_COLORS = ['#e53935', '#1e88e5', '#43a047', '#fb8c00'];
  // A small bird: body colour and the side it faces make its kind.
  function drawBird(x, y, size, kind) {
    var color = BIRD_COLORS[kind % 4], face = kind < 4 ? 1 : -1, s = size / 100;
    ctx.save();
    ctx.translate(x, y);
    ctx.scale(face * s, s);
    ctx.fillStyle = color;
    ctx.beginPath(); ctx.ellipse(-5, 8, 30, 22, 0, 0, 2 * Math.PI); ctx.fill();
    ctx.beginPath(); ctx.arc(20, -14, 15, 0, 2 * Math.PI); ctx.fill();
    ctx.beginPath(); ctx.moveTo(-30, 4); ctx.lineTo(-48, -8); ctx.lineTo(-44, 16); ctx.fill();
    ctx.fillStyle = '#ffb300';
    ctx.beginPath(); ctx.moveTo(33, -17); ctx.lineTo(46, -12); ctx.lineTo(33, -8); ctx.fill();
    ctx.fillStyle = '#212121';
    ctx.beginPath(); ctx.arc(24, -17, 3, 0, 2 * Math.PI); ctx.fill();
    ctx.restore();
  }

  // 5 x 5 dot figures, written row by row.
  var FIGURES = {
    T: ['#####', '..#..', '..#..', '..#..', '..#..'], L: ['#....', '#....', '#....', '#....', '#####'],
    H: ['#...#', '#...#', '#####', '#...#', '#...#'], E: ['#####', '#....', '####.', '#....', '#####'],
    F: ['#####', '#....', '####.', '#....', '#....'], C: ['.####', '#....', '#....', '#....', '.####'],
    U: ['#...#', '#...#', '#...#', '#...#', '.###.'], Z: ['#####', '...#.', '..#..', '.#...', '#####'],
    X: ['#...#', '.#.#.', '..#..', '.#.#.', '#...#'], O: ['.###.', '#...#', '#...#', '#...#', '.###.'],
    A: ['..#..', '.#.#.', '#####', '#...#', '#...#'], V: ['#...#', '#...#', '.#.#.', '.#.#.', '..#..']
  };
  function figureCells(name) {
    var cells = [];
    FIGURES[name].forEach(function (row, r) {
      for (var c = 0; c < 5; c++) if (row[c] === '#') cells.push([r, c]);
    });
    return cells;
  }

  // ---- tasks ---------------------------------------------------------------------
  // Each task builds a trial, draws it and judges clicks, swipes and keys.

  var ODD_KINDS = {
    gaborOrientation: function () {
      var base = rand(180), diff = 10 + 50 * ease(), contrast = params.lowContrast ? 0.12 + 0.5 * ease() : 0.9;
      return { draw: function (it, odd) { drawGabor(it.x, it.y, it.size, odd ? base + diff : base, 4, contrast); } };
    },
    gaborFrequency: function () {
      var angle = rand(180), cycles = 3, odd = cycles * (1.15 + 0.6 * ease()), contrast = 0.12 + 0.5 * ease();
      return { draw: function (it, isOdd) { drawGabor(it.x, it.y, it.size, angle, isOdd ? odd : cycles, contrast); } };
    },
    letter: function () {
      var pair = pick([['O', 'Q'], ['E', 'F'], ['P', 'R'], ['C', 'G'], ['M', 'N'], ['b', 'd'], ['V', 'Y']]);
      var color = tint(params.lowContrast ? 0.08 + 0.5 * ease() : 1);
      return { draw: function (it, odd) { drawText(odd ? pair[1] : pair[0], it.x, it.y, it.size * 0.75, color); } };
    },
    circleLetter: function () {
      var pair = pick([['O', 'Q'], ['E', 'F'], ['P', 'R'], ['C', 'G'], ['M', 'N'], ['I', 'T'], ['K', 'X']]);
      return { draw: function (it, odd) {
        drawDisc(it.x, it.y, it.size, '#fafafa');
        drawText(odd ? pair[1] : pair[0], it.x, it.y + it.size * 0.03, it.size * 0.6, '#37474f');
      } };
    },
    color: function () {
      var hue = rand(360), sat = 45 + rand(30), light = 40 + rand(20), shift = 3 + 20 * ease();
      return { draw: function (it, odd) {
        ctx.fillStyle = 'hsl(' + hue + ',' + sat + '%,' + (odd ? light + shift : light) + '%)';
        ctx.fillRect(it.x - it.size / 2, it.y - it.size / 2, it.size, it.size);
      } };
    },
    face: function () {
      var mood = pick([1, -1]), oddMood = ease() >= 0.6 ? -mood : mood * 0.35, shut = Math.random() < 0.5;
      return { draw: function (it, odd) { drawFace(it.x, it.y, it.size, odd ? oddMood : mood, shut); } };
    },
    circleE: function () {
      var dir = rand(4), other = (dir + 1 + rand(3)) % 4, scale = 0.35 + 0.25 * ease();
      return { draw: function (it, odd) {
        drawDisc(it.x, it.y, it.size, '#fafafa');
        drawE(it.x, it.y, it.size * scale, odd ? other : dir, '#263238');
      } };
    }
  };

  var TASKS = {
    // One item of the grid differs; click it.
    oddOneOut: {
      build: function () {
        var kind = ODD_KINDS[params.kind]();
        var items = gridCells(level().count + (params.extraItems || 0));
        return { kind: kind, items: items, odd: rand(items.length) };
      },
      draw: function (t) { t.items.forEach(function (it, i) { t.kind.draw(it, i === t.odd); }); },
      hint: function (t) { return t.items[t.odd]; },
      click: function (t, x, y) {
        for (var i = 0; i < t.items.length; i++) {
          if (hit(t.items[i], x, y)) { if (i === t.odd) succeed(); else fail(); return; }
        }
      }
    },

    // Find every item that is the same as the sample in the top bar.
    findTargets: {
      build: function () {
        var kinds = params.kind === 'bird' ? 8 : params.kind === 'e' ? 4 : 6;
        var letters = shuffle(['A', 'B', 'D', 'H', 'K', 'M', 'N', 'R', 'S', 'X']).slice(0, 6);
        var target = rand(kinds), items = gridCells(level().count), targets = 2 + rand(3);
        var order = shuffle(items.map(function (it, i) { return i; }));
        items.forEach(function (it, i) {
          it.kind = order[i] < targets ? target : (target + 1 + rand(kinds - 1)) % kinds;
          it.found = false;
        });
        return { target: target, items: items, left: targets, letters: letters };
      },
      drawItem: function (t, kind, x, y, size) {
        if (params.kind === 'e') {
          drawE(x, y, size * 0.6, kind, tint(0.1 + 0.55 * ease()));
        } else if (params.kind === 'bird') {
          drawDisc(x, y, size, '#fafafa');
          drawBird(x, y, size * 0.8, kind);
        } else {
          drawDisc(x, y, size, '#fafafa');
          drawText(t.letters[kind], x, y + size * 0.03, size * 0.6, '#37474f');
        }
      },
      draw: function (t) {
        var self = this;
        drawText('目标:', 1180, 90, 34, '#ffffff');
        self.drawItem(t, t.target, 1270, 90, 80);
        t.items.forEach(function (it) {
          self.drawItem(t, it.kind, it.x, it.y, it.size);
          if (it.found) ring(it.x, it.y, it.size * 0.55, '#69f0ae');
        });
      },
      hint: function (t) { return t.items.filter(function (it) { return it.kind === t.target && !it.found; })[0]; },
      click: function (t, x, y) {
        for (var i = 0; i < t.items.length; i++) {
          var it = t.items[i];
          if (!hit(it, x, y) || it.found) continue;
          if (it.kind !== t.target) { fail(); return; }
          it.found = true;
          t.left--;
          addEffect(it.x, it.y, '#69f0ae');
          if (t.left === 0) succeed();
          return;
        }
      }
    },

    // Digits 0 to 9 strewn over the stage; click them in rising order.
    ascending: {
      build: function () {
        var spots = shuffle(scatter(10 + (params.distractors ? 2 * game.level + 2 : 0), 55));
        var digits = spots.slice(0, 10).map(function (p, i) { return { x: p.x, y: p.y, size: 90, value: i, size2: 50 + rand(40) }; });
        var others = spots.slice(10).map(function (p) { return { x: p.x, y: p.y, size: 90, value: pick(['A', 'K', 'X', 'Z', 'H']), size2: 50 + rand(40) }; });
        return { digits: digits, others: others, next: 0 };
      },
      draw: function (t) {
        var color = tint(params.lowContrast ? 0.08 + 0.55 * ease() : 1);
        t.digits.forEach(function (d) { if (d.value >= t.next) drawText(String(d.value), d.x, d.y, d.size2, color); });
        t.others.forEach(function (d) { drawText(d.value, d.x, d.y, d.size2, color); });
        drawText('下一个: ' + t.next, 1250, 90, 34, '#ffffff');
      },
      hint: function (t) { return t.digits[t.next]; },
      click: function (t, x, y) {
        var d = t.digits.filter(function (q) { return q.value >= t.next && hit(q, x, y); })[0];
        var other = t.others.filter(function (q) { return hit(q, x, y); })[0];
        if (!d && !other) return;
        if (d && d.value === t.next) {
          t.next++;
          addEffect(d.x, d.y, '#69f0ae');
          if (t.next === 10) succeed();
        } else {
          fail();
        }
      }
    },

    // A closed chain of aligned patches hides among patches at random angles; click inside it.
    contour: {
      build: function () {
        var cx = AREA.x + 300 + Math.random() * (AREA.w - 600), cy = AREA.y + 220 + Math.random() * (AREA.h - 440);
        var rx = params.shape === 'ellipse' ? 230 : 170, ry = params.shape === 'ellipse' ? 120 : 170;
        var tilt = params.shape === 'ellipse' ? Math.random() * Math.PI : 0;
        var jitter = 40 * (1 - ease());
        var patches = [];
        var steps = params.shape === 'ellipse' ? 16 : 15;
        for (var i = 0; i < steps; i++) {
          var a = 2 * Math.PI * i / steps;
          var px = rx * Math.cos(a), py = ry * Math.sin(a);
          var tx = -rx * Math.sin(a), ty = ry * Math.cos(a);
          var x = cx + px * Math.cos(tilt) - py * Math.sin(tilt), y = cy + px * Math.sin(tilt) + py * Math.cos(tilt);
          var tangent = Math.atan2(tx * Math.sin(tilt) + ty * Math.cos(tilt), tx * Math.cos(tilt) - ty * Math.sin(tilt));
          patches.push({ x: x, y: y, angle: tangent * 180 / Math.PI - 90 + (Math.random() - 0.5) * jitter });
        }
        var spacing = 76;
        for (var gy = AREA.y + spacing / 2; gy < AREA.y + AREA.h; gy += spacing) {
          for (var gx = AREA.x + spacing / 2; gx < AREA.x + AREA.w; gx += spacing) {
            var x2 = gx + (Math.random() - 0.5) * 24, y2 = gy + (Math.random() - 0.5) * 24;
            var near = patches.some(function (p) { return Math.hypot(p.x - x2, p.y - y2) < 62; });
            if (!near) patches.push({ x: x2, y: y2, angle: rand(180) });
          }
        }
        return { patches: patches, cx: cx, cy: cy, rx: rx, ry: ry, tilt: tilt };
      },
      draw: function (t) { t.patches.forEach(function (p) { drawGabor(p.x, p.y, 56, p.angle, 3.5, 0.85); }); },
      hint: function (t) { return { x: t.cx, y: t.cy }; },
      click: function (t, x, y) {
        var dx = x - t.cx, dy = y - t.cy;
        var u = dx * Math.cos(t.tilt) + dy * Math.sin(t.tilt), v = -dx * Math.sin(t.tilt) + dy * Math.cos(t.tilt);
        if ((u * u) / (t.rx * t.rx) + (v * v) / (t.ry * t.ry) < 1.5) succeed(); else fail();
      }
    },

    // Pairs of line halves; in one pair the halves are out of line. Click its number.
    vernier: {
      build: function () {
        var n = Math.min(7, 3 + game.level), bad = rand(n), offset = Math.max(2, Math.round(4 + 22 * ease()));
        return { n: n, bad: bad, offset: offset * (Math.random() < 0.5 ? -1 : 1) };
      },
      slot: function (t, i) {
        var along = params.axis === 'v';
        var step = (along ? AREA.w : AREA.h - 60) / t.n;
        return along ? { x: AREA.x + (i + 0.5) * step, y: AREA.y + 60 } : { x: AREA.x + AREA.w / 2, y: AREA.y + 60 + (i + 0.5) * step };
      },
      draw: function (t) {
        ctx.strokeStyle = tint(0.9);
        ctx.lineWidth = 5;
        for (var i = 0; i < t.n; i++) {
          var s = this.slot(t, i), shift = i === t.bad ? t.offset : 0;
          ctx.beginPath();
          if (params.axis === 'v') {
            drawText(String(i + 1), s.x, s.y - 20, 40, '#ffffff');
            ctx.moveTo(s.x, s.y + 40); ctx.lineTo(s.x, s.y + 300);
            ctx.moveTo(s.x + shift, s.y + 340); ctx.lineTo(s.x + shift, s.y + 600);
          } else {
            drawText(String(i + 1), s.x, s.y - 34, 34, '#ffffff');
            ctx.moveTo(s.x - 560, s.y); ctx.lineTo(s.x - 30, s.y);
            ctx.moveTo(s.x + 30, s.y + shift); ctx.lineTo(s.x + 560, s.y + shift);
          }
          ctx.stroke();
        }
      },
      hint: function (t) { var s = this.slot(t, t.bad); return params.axis === 'v' ? { x: s.x, y: s.y + 300 } : s; },
      click: function (t, x, y) {
        var best = -1, bestDistance = 1e9;
        for (var i = 0; i < t.n; i++) {
          var s = this.slot(t, i), d = params.axis === 'v' ? Math.abs(x - s.x) : Math.abs(y - s.y);
          if (d < bestDistance) { bestDistance = d; best = i; }
        }
        if (best === t.bad) succeed(); else fail();
      }
    },

    // A figure of Gabor dots on the left; click the same figure among three on the right.
    matchSample: {
      build: function () {
        var names = shuffle(Object.keys(FIGURES)).slice(0, 3);
        return { sample: names[0], choices: shuffle(names.slice()), contrast: 0.25 + 0.65 * ease() };
      },
      drawFigure: function (name, x, y, cell, contrast) {
        figureCells(name).forEach(function (rc) {
          drawGabor(x + (rc[1] - 2) * cell, y + (rc[0] - 2) * cell, cell * 1.1, 0, 3, contrast);
        });
      },
      draw: function (t) {
        ctx.strokeStyle = 'rgba(255,255,255,0.5)';
        ctx.lineWidth = 3;
        ctx.strokeRect(AREA.x + 40, AREA.y + 80, 560, 560);
        this.drawFigure(t.sample, AREA.x + 320, AREA.y + 360, 90, t.contrast);
        for (var i = 0; i < 3; i++) this.drawFigure(t.choices[i], AREA.x + 840 + i * 260 - 40, AREA.y + 360, 44, t.contrast);
      },
      hint: function (t) { return { x: AREA.x + 800 + t.choices.indexOf(t.sample) * 260, y: AREA.y + 360 }; },
      click: function (t, x, y) {
        for (var i = 0; i < 3; i++) {
          var cx = AREA.x + 840 + i * 260 - 40, cy = AREA.y + 360;
          if (Math.abs(x - cx) < 120 && Math.abs(y - cy) < 120) {
            if (t.choices[i] === t.sample) succeed(); else fail();
            return;
          }
        }
      }
    },

    // Aligned patches make an E among patches at other angles; swipe or press
    // the arrow key of its opening.
    eDirection: {
      build: function () {
        var dir = rand(4), cells = [];
        for (var r = 0; r < 7; r++) {
          for (var c = 0; c < 7; c++) {
            var inner = r >= 1 && r <= 5 && c >= 1 && c <= 5 && FIGURES.E[r - 1][c - 1] === '#';
            cells.push({ r: r, c: c, inE: inner });
          }
        }
        // The E of the figure table opens to the right; turn the whole grid.
        cells.forEach(function (cell) {
          var rr = cell.r - 3, cc = cell.c - 3;
          for (var k = 0; k < dir; k++) { var t = rr; rr = cc; cc = -t; }
          cell.r = rr + 3; cell.c = cc + 3;
          var spread = 20 + 70 * ease();
          cell.angle = cell.inE ? 0 : (Math.random() < 0.5 ? -1 : 1) * (spread + Math.random() * (90 - spread));
        });
        return { dir: dir, cells: cells };
      },
      draw: function (t) {
        var size = 88, x0 = W / 2 - 3 * size, y0 = AREA.y + AREA.h / 2 - 3 * size;
        t.cells.forEach(function (cell) { drawGabor(x0 + cell.c * size, y0 + cell.r * size, size * 0.95, cell.angle, 3.5, 0.9); });
      },
      answer: function (t, dir) { if (dir === t.dir) succeed(); else fail(); },
      hint: function (t) { return { key: ['ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowUp'][t.dir] }; },
      swipe: function (t, dir) { this.answer(t, dir); },
      key: function (t, key) {
        var dirs = { ArrowRight: 0, ArrowDown: 1, ArrowLeft: 2, ArrowUp: 3 };
        if (key in dirs) this.answer(t, dirs[key]);
      }
    },

    // Turn the patches that belong to the letter upright; the others lie flat.
    rotateLetter: {
      build: function () {
        var names = ['L', 'T', 'H', 'E', 'F', 'C', 'U', 'Z'];
        var name = names[(game.level * 3 + game.done + rand(2)) % names.length];
        var member = {};
        figureCells(name).forEach(function (rc) { member[rc[0] * 5 + rc[1]] = true; });
        var cells = [];
        for (var i = 0; i < 25; i++) {
          cells.push({ r: Math.floor(i / 5), c: i % 5, inLetter: !!member[i], angle: member[i] ? pick([45, 90, 135]) : 90 });
        }
        return { name: name, cells: cells };
      },
      hint: function (t) { return this.cellCentre(t.cells.filter(function (q) { return q.inLetter && q.angle !== 0; })[0]); },
      cellCentre: function (cell) { return { x: W / 2 + (cell.c - 2) * 120, y: AREA.y + AREA.h / 2 + (cell.r - 2) * 120 }; },
      draw: function (t) {
        var self = this;
        drawText('组成字母: ' + t.name, 1250, 90, 34, '#ffffff');
        t.cells.forEach(function (cell) { var p = self.cellCentre(cell); drawGabor(p.x, p.y, 104, cell.angle, 3.5, 0.9); });
      },
      click: function (t, x, y) {
        for (var i = 0; i < t.cells.length; i++) {
          var cell = t.cells[i], p = this.cellCentre(cell);
          if (Math.abs(x - p.x) > 60 || Math.abs(y - p.y) > 60) continue;
          if (!cell.inLetter) { fail(); return; }
          cell.angle = (cell.angle + 45) % 180;
          addEffect(p.x, p.y, '#ffffff');
          if (t.cells.every(function (q) { return !q.inLetter || q.angle === 0; })) succeed();
          return;
        }
      }
    }
  };

  var task = TASKS[cfg.task] || TASKS.oddOneOut;

  // ---- game flow -------------------------------------------------------------------

  function note(text) { game.note = text; game.noteUntil = performance.now() + 900; }

  function newTrial() { game.trial = task.build(); }

  function start() {
    game.phase = 'play';
    game.level = 0; game.score = 0; game.streak = 0; game.done = 0; game.errors = 0;
    game.timeLeft = params.timeLimit || 0;
    game.lastTick = performance.now();
    report('gameStart', { task: cfg.task });
    newTrial();
  }

  function finish(phase, events) {
    game.phase = phase;
    events.forEach(function (name) { report(name, { score: game.score }); });
  }

  function succeed() {
    game.score += 10 * (game.level + 1);
    game.streak++;
    game.done++;
    beep(880, 0.12);
    note('正确！');
    addEffect(W / 2, H / 2, '#69f0ae', 260);
    report('gameSuccess', { streak: game.streak });
    report('updateScore', game.score);
    if (game.streak % 3 === 0) report('reward', { streak: game.streak });
    if (game.done >= level().trials) {
      report('levelComplete', { level: game.level + 1 });
      report('levelSuccess', { level: game.level + 1 });
      if (assets.sound) { assets.sound.currentTime = 0; assets.sound.play().catch(function () {}); }
      game.level++;
      game.done = 0;
      game.errors = 0;
      if (game.level >= levels.length) { game.level = levels.length - 1; finish('done', ['gameComplete', 'gameEnd']); return; }
    }
    newTrial();
  }

  function fail() {
    game.streak = 0;
    game.errors++;
    beep(220, 0.18);
    note('再试一次');
    report('gameFail', { errors: game.errors });
    if (params.consecutive) game.done = 0;
    if (params.timeLimit) {
      game.timeLeft = Math.max(0, game.timeLeft - (params.penalty || 5));
      return;
    }
    if (game.errors >= (params.maxErrors || 5)) {
      report('levelFail', { level: game.level + 1 });
      finish('over', ['gameOver', 'gameEnd']);
    }
  }

  function tick(now) {
    if (game.phase !== 'play' || !params.timeLimit) return;
    game.timeLeft -= (now - game.lastTick) / 1000;
    game.lastTick = now;
    if (game.timeLeft <= 0) {
      game.timeLeft = 0;
      report('levelFail', { level: game.level + 1 });
      finish('over', ['gameOver', 'gameEnd']);
    }
  }

  // ---- input --------------------------------------------------------------------------

  function toStage(clientX, clientY) {
    var rect = canvas.getBoundingClientRect();
    var px = (clientX - rect.left) * canvas.width / Math.max(1, rect.width);
    var py = (clientY - rect.top) * canvas.height / Math.max(1, rect.height);
    return { x: (px - view.ox) / view.s, y: (py - view.oy) / view.s };
  }

  var press = null, inputs = 0;
  // Input is taken from the whole document, so an overlay canvas on top never swallows it.
  document.addEventListener('pointerdown', function (e) { press = toStage(e.clientX, e.clientY); unlockAudio(); dirty = true; });
  document.addEventListener('pointerup', function (e) {
    if (!press) return;
    var p = toStage(e.clientX, e.clientY), from = press;
    press = null;
    inputs++;
    dirty = true;
    if (game.phase !== 'play') { start(); return; }
    var dx = p.x - from.x, dy = p.y - from.y;
    if (Math.hypot(dx, dy) > 60 && task.swipe) {
      task.swipe(game.trial, Math.abs(dx) > Math.abs(dy) ? (dx > 0 ? 0 : 2) : (dy > 0 ? 1 : 3));
    } else if (task.click) {
      task.click(game.trial, from.x, from.y);
    }
  });
  document.addEventListener('keydown', function (e) {
    unlockAudio();
    inputs++;
    dirty = true;
    if (e.key === 'Escape') { report('gameQuit', null); game.phase = 'intro'; return; }
    if (e.key === 'q' || e.key === 'Q') { report('gameClose', null); return; }
    if (e.key === 'h' || e.key === 'H') {
      console.log('依次调用全部处理器');
      HANDLERS.forEach(function (name) { report(name, { check: true }); });
      return;
    }
    if (game.phase !== 'play') { if (e.key === ' ' || e.key === 'Enter') start(); return; }
    if (task.key) task.key(game.trial, e.key);
  });

  // ---- sound ------------------------------------------------------------------------------

  function unlockAudio() {
    if (audio || !(window.AudioContext || window.webkitAudioContext)) return;
    audio = new (window.AudioContext || window.webkitAudioContext)();
  }
  function beep(freq, seconds) {
    if (!audio) return;
    var osc = audio.createOscillator(), gain = audio.createGain();
    osc.frequency.value = freq;
    gain.gain.setValueAtTime(0.15, audio.currentTime);
    gain.gain.exponentialRampToValueAtTime(0.001, audio.currentTime + seconds);
    osc.connect(gain); gain.connect(audio.destination);
    osc.start(); osc.stop(audio.currentTime + seconds);
  }

  // ---- drawing ------------------------------------------------------------------------------

  function ring(x, y, r, color) {
    ctx.strokeStyle = color;
    ctx.lineWidth = 6;
    ctx.beginPath();
    ctx.arc(x, y, r, 0, 2 * Math.PI);
    ctx.stroke();
  }
  function addEffect(x, y, color, radius) { effects.push({ x: x, y: y, color: color, r: radius || 60, t0: performance.now() }); }

  function fit(c) {
    var w = Math.max(1, Math.round(c.clientWidth * (window.devicePixelRatio || 1)));
    var h = Math.max(1, Math.round(c.clientHeight * (window.devicePixelRatio || 1)));
    if (c.width !== w || c.height !== h) { c.width = w; c.height = h; dirty = true; backdropPixels = null; }
  }

  // The host lays its close button and training clock over the top-left
  // corner of the view, at one size in CSS pixels whatever the window's: the
  // badge and the title start to the right of that corner, in stage units.
  var HOST_CORNER = { w: 160, h: 80 };
  var headerX = 40;
  function placeHeader() {
    var rect = canvas.getBoundingClientRect();
    var k = canvas.width / Math.max(1, rect.width); // canvas pixels per CSS pixel
    var right = ((HOST_CORNER.w - rect.left) * k - view.ox) / view.s;
    var bottom = ((HOST_CORNER.h - rect.top) * k - view.oy) / view.s;
    headerX = bottom <= 28 ? 40 : Math.min(400, Math.max(40, right + 16));
  }

  // Colour, noise and badge change only with the canvas size: made once,
  // copied into the frame's pixels each time it is drawn.
  var backdropPixels = null;
  function drawBackdrop() {
    view.s = Math.min(canvas.width / W, canvas.height / H);
    view.ox = (canvas.width - W * view.s) / 2;
    view.oy = (canvas.height - H * view.s) / 2;
    if (!backdropPixels) {
      placeHeader();
      var b = document.createElement('canvas');
      b.width = canvas.width;
      b.height = canvas.height;
      var g = b.getContext('2d', { willReadFrequently: true });
      g.fillStyle = cfg.background;
      g.fillRect(0, 0, b.width, b.height);
      if (assets.noise) {
        g.imageSmoothingEnabled = false;
        g.drawImage(assets.noise, 0, 0, b.width, b.height);
        g.imageSmoothingEnabled = true;
      }
      if (assets.badge) g.drawImage(assets.badge, headerX * view.s + view.ox, 28 * view.s + view.oy, 84 * view.s, 84 * view.s);
      backdropPixels = g.getImageData(0, 0, b.width, b.height);
      scene = ctx.createImageData(b.width, b.height);
    }
    scene.data.set(backdropPixels.data);
  }

  function drawHeader() {
    ctx.textAlign = 'left';
    ctx.fillStyle = '#ffffff';
    ctx.font = 'bold 44px "WenQuanYi Micro Hei", "Noto Sans CJK SC", sans-serif';
    ctx.textBaseline = 'middle';
    ctx.fillText(cfg.number + '  ' + cfg.name, headerX + 104, 70);
    ctx.font = '30px "WenQuanYi Micro Hei", "Noto Sans CJK SC", sans-serif';
    var status = '第' + (game.level + 1) + '关   得分 ' + game.score;
    if (params.timeLimit) status += '   剩余 ' + Math.ceil(game.timeLeft) + ' 秒';
    ctx.fillText(status, headerX + 104, 122);
  }

  function drawPanel(lines) {
    ctx.fillStyle = 'rgba(0,0,0,0.45)';
    ctx.fillRect(200, 260, 1200, 380);
    lines.forEach(function (line, i) { drawText(line[0], W / 2, 340 + i * 90, line[1], '#ffffff', i ? 'normal' : 'bold'); });
  }

  function wrap(text, width) {
    var lines = [], line = '';
    for (var i = 0; i < text.length; i++) { line += text[i]; if (line.length >= width) { lines.push(line); line = ''; } }
    if (line) lines.push(line);
    return lines;
  }

  function drawEffects(target, now) {
    effects = effects.filter(function (e) { return now - e.t0 < 600; });
    effects.forEach(function (e) {
      // A frame's time stamp may be older than an effect added since it began
      // (a busy machine makes that gap large): such an effect starts at zero.
      var k = Math.max(0, (now - e.t0) / 600);
      target.globalAlpha = 1 - k;
      target.strokeStyle = e.color;
      target.lineWidth = 8;
      target.beginPath();
      target.arc(e.x, e.y, e.r * (0.6 + k), 0, 2 * Math.PI);
      target.stroke();
      target.globalAlpha = 1;
    });
  }

  function frame(now) {
    requestAnimationFrame(frame);
    fit(canvas);
    tick(now);
    // A still picture is not drawn again: only changes, effects, notes and clocks need frames.
    var moving = effects.length > 0 || now < game.noteUntil + 100 || (params.timeLimit && game.phase === 'play');
    if (!dirty && !moving) return;
    dirty = false;
    drawBackdrop();
    if (game.phase === 'play' && game.trial) {
      patchPass = true;
      task.draw(game.trial);
      patchPass = false;
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.putImageData(scene, 0, 0);
    ctx.setTransform(view.s, 0, 0, view.s, view.ox, view.oy);
    drawHeader();
    if (game.phase === 'play' && game.trial) {
      task.draw(game.trial);
      if (now < game.noteUntil) drawText(game.note, W / 2, 870, 36, '#ffffff');
    } else if (game.phase === 'intro') {
      var lines = [[cfg.name, 56]].concat(wrap(cfg.instructions || '', 30).map(function (l) { return [l, 32]; }));
      drawPanel(lines.concat([['点击或按空格开始训练', 34]]));
    } else {
      drawPanel([[game.phase === 'done' ? '训练完成！' : '本轮结束', 56], ['得分 ' + game.score, 40], ['点击重新开始', 34]]);
    }
    if (actx) {
      fit(animCanvas);
      actx.setTransform(1, 0, 0, 1, 0, 0);
      actx.clearRect(0, 0, animCanvas.width, animCanvas.height);
      actx.setTransform(view.s * animCanvas.width / canvas.width, 0, 0, view.s * animCanvas.height / canvas.height,
        view.ox * animCanvas.width / canvas.width, view.oy * animCanvas.height / canvas.height);
      drawEffects(actx, now);
    } else {
      drawEffects(ctx, now);
    }
  }

  // ---- files beside the page ---------------------------------------------------------------

  function loadFiles() {
    fetch('data/levels.json').then(function (r) { return r.json(); }).then(function (table) {
      if (Array.isArray(table) && table.length) levels = table;
      dirty = true;
      console.log('关卡表已加载: ' + levels.length + ' 关');
    }).catch(function (e) { console.log('关卡表加载失败，使用内置关卡: ' + e); });

    fetch('data/noise.bin').then(function (r) { return r.arrayBuffer(); }).then(function (buffer) {
      var bytes = new Uint8Array(buffer), side = Math.floor(Math.sqrt(bytes.length));
      if (side < 2) return;
      var c = document.createElement('canvas');
      c.width = c.height = side;
      var g = c.getContext('2d'), img = g.createImageData(side, side);
      for (var i = 0; i < side * side; i++) {
        var v = bytes[i];
        img.data[4 * i] = img.data[4 * i + 1] = img.data[4 * i + 2] = v;
        img.data[4 * i + 3] = 18;
      }
      g.putImageData(img, 0, 0);
      assets.noise = c;
      backdropPixels = null;
      dirty = true;
      console.log('噪声背景已加载: ' + side + 'x' + side);
    }).catch(function (e) { console.log('噪声背景加载失败: ' + e); });

    var badge = new Image();
    badge.onload = function () { assets.badge = badge; backdropPixels = null; dirty = true; console.log('标识图已加载'); };
    badge.onerror = function () { console.log('标识图加载失败'); };
    badge.src = 'images/badge.png';

    var sound = new Audio();
    sound.preload = 'auto';
    sound.addEventListener('canplaythrough', function () { assets.sound = sound; console.log('过关音效已加载'); }, { once: true });
    sound.addEventListener('error', function () { console.log('过关音效无法播放，只用合成提示音'); }, { once: true });
    sound.src = 'sounds/level.mp3';
  }

  // For automated checks: where a correct answer to the current trial lies,
  // in page coordinates, or which key gives it.
  window.GameHelper = {
    phase: function () { return game.phase; },
    inputs: function () { return inputs; },
    hint: function () {
      if (game.phase !== 'play' || !task.hint) return null;
      var h = task.hint(game.trial);
      if (!h || h.key) return h || null;
      var rect = canvas.getBoundingClientRect();
      return { x: rect.left + (h.x * view.s + view.ox) * rect.width / canvas.width,
        y: rect.top + (h.y * view.s + view.oy) * rect.height / canvas.height };
    }
  };

  loadFiles();
  window.gameReady = true;
  console.log('训练游戏就绪: ' + cfg.number + ' ' + cfg.name);
  requestAnimationFrame(frame);
})();
