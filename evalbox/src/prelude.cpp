#include "prelude.hpp"

namespace evalbox {

// ECMAScript 5.1. Everything runs in one closure that keeps its own references to the
// built-ins it relies on, so that an expression replacing a global at one time cannot
// break the checks of its own result. The hooks of the context (see heap_state.hpp) are
// taken out of the global object before anything can see them.
const std::string_view kPrelude = R"JS(
(function (g, hooks) {
  delete g.__hooks;
  var _Number = Number, _String = String, _Error = Error, _isFinite = isFinite;
  var _isArray = Array.isArray, _floor = Math.floor, _min = Math.min, _max = Math.max;
  var _abs = Math.abs, _sqrt = Math.sqrt, _round = Math.round, _PI = Math.PI;
  // The natives answering numbers rather than their text, which `vec` would read back.
  var natives = hooks, random_ = g.__random;
  var transformNames = ['anchorPoint', 'position', 'scale', 'rotation', 'xRotation', 'yRotation',
                        'orientation', 'opacity'];

  g.time = 0; g.value = 0; g.index = 1; g.inPoint = 0; g.outPoint = 0; g.startTime = 0; g.numKeys = 0;
  g.thisComp = {}; g.thisLayer = {}; g.transform = {};
  for (var n = 0; n < transformNames.length; n++) g[transformNames[n]] = undefined;
  g.__info = null; g.__src = ''; g.__seedValue = 0; g.__calls = 0; g.__timeless = false;

  function vec(text) {
    if (text === '') return 0;
    if (text.indexOf(',') < 0) return _Number(text);
    var parts = text.split(','), out = [];
    for (var i = 0; i < parts.length; i++) out[i] = _Number(parts[i]);
    return out;
  }
  function isv(a) { return _isArray(a); }
  function zip(a, b, op) {
    if (!isv(a) && !isv(b)) return op(a, b);
    var la = isv(a) ? a.length : 1, lb = isv(b) ? b.length : 1, n = la > lb ? la : lb, out = [];
    for (var i = 0; i < n; i++) {
      var x = isv(a) ? (i < a.length ? a[i] : 0) : a;
      var y = isv(b) ? (i < b.length ? b[i] : 0) : b;
      out[i] = op(x, y);
    }
    return out;
  }
  // The operations are made once: a closure made per call would keep its caller's
  // arguments (the property's value among them) alive until the next collection.
  function plus(x, y) { return x + y; }
  function minus(x, y) { return x - y; }
  function product(x, y) { return x * y; }
  function quotient(x, y) { return x / y; }
  function add(a, b) { return zip(a, b, plus); }
  function sub(a, b) { return zip(a, b, minus); }
  function mul(a, b) { return zip(a, b, product); }
  function div(a, b) { return zip(a, b, quotient); }
  function clamp(v, lo, hi) {
    if (!isv(v)) return _min(_max(v, lo), hi);
    var out = [];
    for (var i = 0; i < v.length; i++) out[i] = _min(_max(v[i], lo), hi);
    return out;
  }
  function dot(a, b) {
    if (!isv(a) || !isv(b)) return 0;
    var n = a.length < b.length ? a.length : b.length, s = 0;
    for (var i = 0; i < n; i++) s += a[i] * b[i];
    return s;
  }
  function cross(a, b) {
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
  }
  function length(a, b) {
    if (b !== undefined) a = sub(a, b);
    if (!isv(a)) return _abs(a);
    var s = 0;
    for (var i = 0; i < a.length; i++) s += a[i] * a[i];
    return _sqrt(s);
  }
  function normalize(a) {
    var l = length(a);
    return l > 0 ? div(a, l) : a;
  }
  function curve(kind, s) {
    s = _min(_max(s, 0), 1);
    if (kind === 1) return s * s * (3 - 2 * s);
    if (kind === 2) return s * s;
    if (kind === 3) return 1 - (1 - s) * (1 - s);
    return s;
  }
  function interp(kind, args) {
    if (args.length <= 3) return add(args[1], mul(sub(args[2], args[1]), curve(kind, args[0])));
    var t = args[0], lo = args[1], hi = args[2];
    var s = hi === lo ? (t >= hi ? 1 : 0) : (t - lo) / (hi - lo);
    return add(args[3], mul(sub(args[4], args[3]), curve(kind, s)));
  }
  function valueAtTime(t) { return natives.value(_Number(t)); }
  function velocityAtTime(t) {
    t = _Number(t);
    return div(sub(valueAtTime(t + 0.001), valueAtTime(t - 0.001)), 0.002);
  }
  function keys() { return natives.keyTimes(); }
  function key(i) {
    var k = keys()[i - 1];
    if (k === undefined) throw new _Error('there is no key ' + i);
    return { time: k, value: valueAtTime(k), index: i };
  }
  function nearestKey(t) {
    var k = keys();
    if (k.length === 0) throw new _Error('the property has no keys');
    var best = 0;
    for (var i = 1; i < k.length; i++) if (_abs(k[i] - t) < _abs(k[best] - t)) best = i;
    return key(best + 1);
  }
  function random(a, b) {
    var r = random_(g.__seedValue, g.__timeless ? 0 : g.time, g.__calls);
    g.__calls += 1;
    if (arguments.length === 0) return r;
    if (arguments.length === 1) return mul(a, r);
    return add(a, mul(sub(b, a), r));
  }
  function layerAt(t) {
    var tr = {};
    for (var i = 0; i < transformNames.length; i++) {
      tr[transformNames[i]] = natives.prop(transformNames[i], t);
      g[transformNames[i]] = tr[transformNames[i]];
    }
    g.transform = tr;
    var info = g.__info.layer;
    g.thisLayer = {
      index: g.index, name: info.name, inPoint: g.inPoint, outPoint: g.outPoint, startTime: g.startTime,
      transform: tr, anchorPoint: tr.anchorPoint, position: tr.position, scale: tr.scale,
      rotation: tr.rotation, opacity: tr.opacity
    };
  }
  function setup(info) {
    g.__info = info;
    g.__src = info.source;
    g.thisComp = {
      name: info.comp.name, width: info.comp.width, height: info.comp.height,
      duration: info.comp.duration, frameDuration: info.comp.frame_duration
    };
    g.index = info.layer.index;
    g.inPoint = info.layer.in_point;
    g.outPoint = info.layer.out_point;
    g.startTime = info.layer.start;
    g.numKeys = keys().length;
  }
  function norm(r) {
    if (typeof r === 'boolean') r = r ? 1 : 0;
    if (typeof r === 'number') {
      if (_isFinite(r)) return [r];
      throw new _Error('the expression did not give a finite number');
    }
    if (isv(r) && r.length >= 1 && r.length <= 4) {
      var out = [];
      for (var i = 0; i < r.length; i++) {
        out[i] = _Number(r[i]);
        if (!_isFinite(out[i])) throw new _Error('the expression did not give finite numbers');
      }
      return out;
    }
    throw new _Error('the expression did not give a number');
  }
  // Everything time i starts from: the globals as the prelude left them, the job facts,
  // the time, the counters and the sampled values. `__run` calls it for every time that
  // it cannot prepare itself.
  function prepare(info, times, i) {
    hooks.clean();
    setup(info);
    g.time = times[i];
    g.__calls = 0;
    g.__seedValue = info.seed;
    g.__timeless = false;
    g.value = valueAtTime(g.time);
    layerAt(g.time);
  }
  // The text of a failure at one time.
  function describe(e) {
    return (e && e.message !== undefined) ? _String(e.message) : _String(e);
  }

  g.add = add; g.sub = sub; g.mul = mul; g.div = div; g.clamp = clamp; g.dot = dot; g.cross = cross;
  g.length = length; g.normalize = normalize;
  g.degreesToRadians = function (d) { return d * _PI / 180; };
  g.radiansToDegrees = function (r) { return r * 180 / _PI; };
  g.linear = function () { return interp(0, arguments); };
  g.ease = function () { return interp(1, arguments); };
  g.easeIn = function () { return interp(2, arguments); };
  g.easeOut = function () { return interp(3, arguments); };
  g.valueAtTime = valueAtTime;
  g.velocityAtTime = velocityAtTime;
  g.speedAtTime = function (t) { return length(velocityAtTime(t)); };
  g.loopOut = function (type, n) {
    return natives.loop(true, type === undefined ? 'cycle' : _String(type), n === undefined ? 0 : _Number(n), g.time);
  };
  g.loopIn = function (type, n) {
    return natives.loop(false, type === undefined ? 'cycle' : _String(type), n === undefined ? 0 : _Number(n), g.time);
  };
  g.wiggle = function (f, a, o, m, t) {
    return natives.wiggle(_Number(f), _Number(a), o === undefined ? 1 : _Number(o),
                          m === undefined ? 0.5 : _Number(m), t === undefined ? g.time : _Number(t));
  };
  g.key = key;
  g.nearestKey = nearestKey;
  g.posterizeTime = function (f) {
    if (f > 0) {
      g.time = _floor(g.time * f + 0.000000001) / f;
      g.value = valueAtTime(g.time);
    }
    return g.time;
  };
  g.seedRandom = function (s, timeless) {
    g.__seedValue = _Number(s) | 0;
    g.__timeless = !!timeless;
  };
  g.random = random;
  g.gaussRandom = random;
  g.timeToFrames = function (t) {
    if (t === undefined) t = g.time;
    return _round(t / g.thisComp.frameDuration);
  };
  g.framesToTime = function (f) { return f * g.thisComp.frameDuration; };
  g.__vec = vec; g.__isv = isv; g.__zip = zip; g.__curve = curve; g.__interp = interp; g.__keys = keys;
  g.__layerAt = layerAt; g.__norm = norm; g.__setup = setup; g.__run = hooks.run;
  g.Date = undefined;
  Math.random = function () { return random(); };

  hooks.bind(setup, hooks.run, prepare, norm, describe, transformNames);
  // What the cleaner restores at every time: the globals as they stand now. The facts
  // of the time are set anew by every run, after the cleaner.
  g.__clean = hooks.clean;
  hooks.record(['time', 'value', 'index', 'inPoint', 'outPoint', 'startTime', 'numKeys', 'thisComp',
                'thisLayer', 'transform', '__info', '__src', '__seedValue', '__calls', '__timeless']
               .concat(transformNames));
})(this, __hooks);
)JS";

}  // namespace evalbox
