/*
 * Builds the script injected into game pages. It bundles the Qt WebChannel client with two host
 * objects, window.hostview and window.chrome.webview, that forward calls and messages to a named
 * host object over the channel. Anything sent before the channel connects waits in a queue and
 * runs once it does. On pages of the game scheme, the script also replaces fetch() for same-scheme
 * URLs with XMLHttpRequest.
 */
#include "games/web_game/host_channel_script.h"

#include "games/web_game/game_scheme_handler.h"

#include <QFile>

namespace web_game {
namespace {

// Qt WebChannel's own client, shipped inside the QtWebChannel library.
QString webChannelClient()
{
    // If the resource cannot be read, this returns an empty string, and the script then has no
    // QWebChannel client.
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// The __zevuHost marker makes a second injection return at once. describe() turns any value into
// JSON text: it stops after 2000 nodes, cuts strings and the whole text at 4000 characters with
// "…", and marks repeated objects as '[Circular]'. connect() retries every 20 ms up to 250 times,
// about 5 s in all. callHandler rejects when the host answers null or undefined. In the fetch
// replacement, an XHR status of 0 is reported as 200.
QString hostChannelScript(const QString& hostObjectName)
{
    // The client is wrapped in the same function scope, so the page's own
    // globals are not touched apart from the two host objects.
    return QStringLiteral("(function () {\n") + webChannelClient() + QStringLiteral(R"JS(
;
if (window.hostview && window.hostview.__zevuHost) return;
var MAX_TEXT = 4000, MAX_NODES = 2000;
function describe(value) {
  var seen = new Set(), nodes = 0, text;
  try {
    text = JSON.stringify(value, function (key, v) {
      if (++nodes > MAX_NODES) return undefined;
      if (typeof v === 'bigint') return v.toString();
      if (typeof v === 'function') return '[Function]';
      if (typeof v === 'symbol') return v.toString();
      if (typeof v === 'string' && v.length > MAX_TEXT) return v.slice(0, MAX_TEXT) + '…';
      if (v !== null && typeof v === 'object') {
        if (seen.has(v)) return '[Circular]';
        seen.add(v);
      }
      return v;
    });
  } catch (e) {
    text = '[' + e + ']';
  }
  if (text === undefined) text = String(value);
  return text.length > MAX_TEXT ? text.slice(0, MAX_TEXT) + '…' : text;
}
var host = null, waiting = [];
function whenConnected(job) { if (host) job(); else waiting.push(job); }
function connect(triesLeft) {
  if (!(window.qt && window.qt.webChannelTransport)) {
    if (triesLeft > 0) setTimeout(function () { connect(triesLeft - 1); }, 20);
    return;
  }
  new QWebChannel(window.qt.webChannelTransport, function (channel) {
    host = channel.objects[')JS") + hostObjectName + QStringLiteral(R"JS('];
    waiting.splice(0).forEach(function (job) { job(); });
  });
}
window.hostview = {
  __zevuHost: true,
  callHandler: function (name) {
    var args = describe(Array.prototype.slice.call(arguments, 1));
    return new Promise(function (resolve, reject) {
      whenConnected(function () {
        host.callHandler(String(name), args, function (answer) {
          if (answer === null || answer === undefined) reject(new Error('no handler: ' + name));
          else resolve(answer);
        });
      });
    });
  }
};
window.chrome = window.chrome || {};
window.chrome.webview = {
  postMessage: function (message) {
    var text = typeof message === 'string' ? message : describe(message);
    if (text.length > MAX_TEXT) text = text.slice(0, MAX_TEXT) + '…';
    whenConnected(function () { host.postMessage(text); });
  },
  addEventListener: function () {},
  removeEventListener: function () {}
};
connect(250);
// The engine's fetch() serves only http(s); an in-memory page in the game
// scheme reads its own files through XMLHttpRequest, which the scheme allows.
if (location.protocol === ')JS") + QString::fromLatin1(kGameScheme) + QStringLiteral(R"JS(:' && window.fetch) {
  var nativeFetch = window.fetch.bind(window);
  window.fetch = function (input, init) {
    var target = typeof input === 'string' ? input : (input && input.url) || String(input);
    var url = new URL(target, document.baseURI);
    if (url.protocol !== location.protocol) return nativeFetch(input, init);
    var method = (init && init.method) || (input && input.method) || 'GET';
    return new Promise(function (resolve, reject) {
      var xhr = new XMLHttpRequest();
      xhr.open(method, url.href);
      xhr.responseType = 'arraybuffer';
      xhr.onload = function () {
        var type = xhr.getResponseHeader('content-type');
        resolve(new Response(xhr.response, { status: xhr.status || 200, headers: type ? { 'content-type': type } : {} }));
      };
      xhr.onerror = function () { reject(new TypeError('Failed to fetch')); };
      xhr.send();
    });
  };
}
})();
)JS");
}

} // namespace web_game
