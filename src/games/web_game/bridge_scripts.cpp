/*
 * Returns the fixed HTML and JavaScript texts that the web game host puts into or runs inside the
 * packaged pages. Two belong to served pages; the rest belong to the in-memory fallback page and
 * the probes run on it. Several scripts repeat their work on timers, so canvases and containers
 * that appear later are still restyled. Each repeat ends with a resize event so the game measures
 * the view again. The error lists recorded by errorCaptureScript are read back later by
 * debugProbeScript.
 */
#include "games/web_game/bridge_scripts.h"

namespace web_game {

QString fullScreenStyleBlock()
{
    // Every rule is !important so it wins over the page's own styles. The black background shows
    // wherever the game does not draw.
    return QStringLiteral(R"(<style>
html, body { width: 100% !important; height: 100% !important; margin: 0 !important; padding: 0 !important; overflow: hidden !important; background-color: #000000 !important; }
#GameDiv, #Cocos3dGameContainer { width: 100% !important; height: 100% !important; margin: 0 !important; padding: 0 !important; overflow: hidden !important; }
</style>
)");
}

QString pageBridgeScript()
{
    // postMessage uses chrome.webview when it exists, which hostChannelScript installs, and
    // otherwise posts to a parent frame with a type wrapper. With neither, it only logs. Messages
    // of type 'hostview_to_web_game' are logged and nothing more. initGameCommunication runs once
    // at DOMContentLoaded, or 10 ms later if the page has already parsed, and once more at 1000
    // ms. So "game_ready" is sent twice, and each run fires a resize 300 ms after it.
    return QStringLiteral(R"(<script>
window.HostviewInterface = {
  postMessage: function (message) {
    try {
      if (window.chrome && window.chrome.webview) {
        window.chrome.webview.postMessage(JSON.stringify(message));
        console.log('通过chrome.webview发送消息:', message);
      } else if (window.parent && window.parent !== window) {
        window.parent.postMessage({ type: 'hostview_web_game_message', data: message }, '*');
        console.log('通过parent.postMessage发送消息:', message);
      } else {
        console.log('Hostview接口未就绪，消息:', message);
      }
    } catch (error) {
      console.error('发送消息失败:', error);
    }
  }
};
window.addEventListener('message', function (event) {
  if (event.data && event.data.type === 'hostview_to_web_game') {
    console.log('收到来自Hostview的消息:', event.data.data);
  }
});
function initGameCommunication() {
  console.log('Web游戏已加载');
  window.HostviewInterface.postMessage({ type: 'game_ready', timestamp: Date.now(), userAgent: navigator.userAgent });
  setTimeout(function () {
    console.log('触发Resize事件');
    window.dispatchEvent(new Event('resize'));
  }, 300);
}
if (document.readyState === 'loading') {
  document.addEventListener('DOMContentLoaded', initGameCommunication);
} else {
  setTimeout(initGameCommunication, 10);
}
setTimeout(initGameCommunication, 1000);
</script>
)");
}

QString fallbackStyleBlock()
{
    // Clears margins and padding on every element and fixes html and body to the viewport. It also
    // layers the game containers and canvases over the full view at a high z-index.
    return QStringLiteral(R"(<style>
* { margin: 0 !important; padding: 0 !important; box-sizing: border-box !important; }
html, body { width: 100vw !important; height: 100vh !important; overflow: hidden !important; background: #000000 !important; position: fixed !important; top: 0 !important; left: 0 !important; }
#Cocos3dGameContainer, #GameDiv, canvas { display: block !important; visibility: visible !important; position: fixed !important; top: 0 !important; left: 0 !important; width: 100vw !important; height: 100vh !important; z-index: 999999 !important; background: transparent !important; }
canvas { opacity: 1 !important; }
</style>
)");
}

QString displayScript()
{
    // forceDisplay writes inline styles onto every canvas and onto the two containers. Inline
    // !important styles win over any stylesheet rule. Reading body.offsetHeight forces a layout
    // before the resize event, so the game measures the new sizes. It runs after parsing, and
    // again at 100 and 500 ms.
    return QStringLiteral(R"(<script>
function forceDisplay() {
  console.log('=== 强制显示开始 ===');
  var canvases = document.querySelectorAll('canvas');
  console.log('找到Canvas数量:', canvases.length);
  for (var i = 0; i < canvases.length; i++) {
    var canvas = canvases[i];
    canvas.style.cssText = 'display: block !important; visibility: visible !important; position: fixed !important; top: 0 !important; left: 0 !important; width: 100vw !important; height: 100vh !important; z-index: 999999 !important; background: transparent !important; opacity: 1 !important;';
    console.log('Canvas', i, 'ID:', canvas.id || '无ID');
  }
  ['#GameDiv', '#Cocos3dGameContainer'].forEach(function (selector) {
    var element = document.querySelector(selector);
    if (element) {
      element.style.cssText = 'display: block !important; visibility: visible !important; position: fixed !important; top: 0 !important; left: 0 !important; width: 100vw !important; height: 100vh !important; z-index: 99999 !important; overflow: hidden !important; background: transparent !important;';
      console.log('容器配置:', selector);
    }
  });
  document.body.offsetHeight;
  window.dispatchEvent(new Event('resize'));
  console.log('=== 强制显示完成 ===');
}
if (document.readyState === 'loading') {
  document.addEventListener('DOMContentLoaded', forceDisplay);
} else {
  setTimeout(forceDisplay, 10);
}
setTimeout(forceDisplay, 100);
setTimeout(forceDisplay, 500);
</script>
)");
}

QString errorCaptureScript()
{
    // Has no script tags because fallbackPageText wraps it, or it is evaluated as it stands.
    // Errors and unhandled rejections are kept in window.jsErrors and window.unhandledRejections
    // for later probes. forceShowCanvases runs at once and again at 100, 300 and 500 ms. The
    // containers get z-index 99998, which keeps them under the canvases at 99999.
    return QStringLiteral(R"(window.jsErrors = [];
window.addEventListener('error', function (event) {
  window.jsErrors.push({ message: event.message, filename: event.filename, lineno: event.lineno, colno: event.colno, stack: event.error ? event.error.stack : null });
  console.error('JS Error captured:', event.message);
});
window.unhandledRejections = [];
window.addEventListener('unhandledrejection', function (event) {
  window.unhandledRejections.push({ reason: event.reason, promise: event.promise });
  console.error('Unhandled rejection:', event.reason);
});
function forceShowCanvases() {
  console.log('=== 强制显示Canvas元素 ===');
  var canvases = document.querySelectorAll('canvas');
  console.log('找到Canvas数量:', canvases.length);
  for (var i = 0; i < canvases.length; i++) {
    var canvas = canvases[i];
    console.log('处理Canvas[' + i + ']:', canvas.id || '无ID');
    canvas.style.cssText = 'display: block !important; visibility: visible !important; position: fixed !important; top: 0 !important; left: 0 !important; width: 100vw !important; height: 100vh !important; z-index: 99999 !important; background: transparent !important; margin: 0 !important; padding: 0 !important; border: none !important;';
    if (!canvas.parentNode) {
      document.body.appendChild(canvas);
    }
  }
  ['GameCanvas', 'animationCanvas', 'Cocos3dGameContainer', 'GameDiv'].forEach(function (id) {
    var element = document.getElementById(id);
    if (element) {
      element.style.cssText = 'display: block !important; visibility: visible !important; position: fixed !important; top: 0 !important; left: 0 !important; width: 100vw !important; height: 100vh !important; z-index: 99998 !important; overflow: hidden !important; margin: 0 !important; padding: 0 !important; border: none !important;';
      console.log('游戏元素已配置:', id);
    }
  });
  document.body.offsetHeight;
  window.dispatchEvent(new Event('resize'));
  console.log('=== Canvas强制显示完成 ===');
}
forceShowCanvases();
setTimeout(forceShowCanvases, 100);
setTimeout(forceShowCanvases, 300);
setTimeout(forceShowCanvases, 500);
)");
}

QString restyleScript()
{
    // Wrapped in a function that calls itself, so evaluating it again leaves no globals behind. It
    // makes one pass with no timers.
    return QStringLiteral(R"((function () {
  console.log('=== 轻量配置开始 ===');
  document.querySelectorAll('canvas').forEach(function (canvas) {
    canvas.style.cssText = 'display:block!important;visibility:visible!important;position:fixed!important;top:0!important;left:0!important;width:100vw!important;height:100vh!important;z-index:999999!important;background:transparent!important;';
  });
  ['#GameDiv', '#Cocos3dGameContainer'].forEach(function (selector) {
    var element = document.querySelector(selector);
    if (element) {
      element.style.cssText = 'display:block!important;visibility:visible!important;position:fixed!important;top:0!important;left:0!important;width:100vw!important;height:100vh!important;z-index:99999!important;overflow:hidden!important;';
    }
  });
  window.dispatchEvent(new Event('resize'));
  console.log('=== 轻量配置完成 ===');
})();
)");
}

QString statusProbeScript()
{
    // When there is no canvas, canvasDisplay reports 'none', and gameReady reports false if the
    // page never defined it.
    return QStringLiteral(R"(({
  url: window.location.href,
  title: document.title,
  readyState: document.readyState,
  canvasCount: document.querySelectorAll('canvas').length,
  gaborElements: {
    gameCanvas: !!document.getElementById('GameCanvas'),
    animationCanvas: !!document.getElementById('animationCanvas'),
    gameContainer: !!document.getElementById('Cocos3dGameContainer'),
    gameDiv: !!document.getElementById('GameDiv')
  },
  bodyDisplay: window.getComputedStyle(document.body).display,
  bodyVisibility: window.getComputedStyle(document.body).visibility,
  canvasDisplay: document.querySelector('canvas') ? window.getComputedStyle(document.querySelector('canvas')).display : 'none',
  hasGameHelper: typeof GameHelper !== 'undefined',
  gameReady: typeof gameReady !== 'undefined' ? gameReady : false
}))");
}

QString debugProbeScript()
{
    // Keeps only the last 5 console logs and 3 game messages so the returned object stays small.
    // Any global the page lacks becomes an empty list.
    return QStringLiteral(R"(({
  jsErrors: window.jsErrors || [],
  consoleLogs: typeof consoleLogs !== 'undefined' ? consoleLogs.slice(-5) : [],
  gameMessages: typeof gameMessages !== 'undefined' ? gameMessages.slice(-3) : [],
  currentUrl: window.location.href
}))");
}

} // namespace web_game
