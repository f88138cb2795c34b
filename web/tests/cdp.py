"""Headless Chromium driven over the DevTools protocol, with the standard
library alone: the site served by a local HTTP server, the browser started
with a fresh profile, and a minimal WebSocket client for the protocol."""

import base64
import contextlib
import functools
import http.server
import json
import os
import pathlib
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"


# The site's files carry a content hash in their names (web/hash-site):
# "js/contract.0123456789.js" for js/contract.js.
HASHED = re.compile(r"\.[0-9a-f]{10}(?=\.[^./]+$)")


def plain_name(name):
    """The name of a site's file without its content hash."""
    return HASHED.sub("", name)


def hashed_name(site, name):
    """The name under which the built site holds the file `name`."""
    folder, _, base = name.rpartition("/")
    stem, _, extension = base.partition(".")
    found = [p.name for p in pathlib.Path(site, folder).glob(f"{stem}.*.{extension}")
             if plain_name(p.name) == base]
    if len(found) != 1:
        raise FileNotFoundError(f"{name} in {site}")
    return f"{folder}/{found[0]}" if folder else found[0]


with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "page_probe.js"), encoding="utf-8") as probe:
    PROBE = probe.read()


class Timeout(Exception):
    pass


# The keyboard's names of the game's keys: (key, code, text).
GAME_KEYS = {
    "space": (" ", "Space", " "),
    "left": ("ArrowLeft", "ArrowLeft", None),
    "up": ("ArrowUp", "ArrowUp", None),
    "right": ("ArrowRight", "ArrowRight", None),
    "down": ("ArrowDown", "ArrowDown", None),
}


def wait_until(check, seconds, what):
    """Calls `check` until it returns something true, for at most `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"not within {seconds} s: {what}")
        time.sleep(0.02)


def read_first_line(path):
    try:
        with open(path, encoding="utf-8") as file:
            return file.readline().strip()
    except FileNotFoundError:
        return ""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass

    def end_headers(self):
        # Every load is a cold one: nothing comes from the browser's cache.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


class QuietServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser may drop a download it no longer needs (a service worker
        # taking over, a page going away); anything else is reported.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


@contextlib.contextmanager
def serve(folder):
    """The folder on http://127.0.0.1:PORT/ with a free port."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = QuietServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()


class WebSocket:
    """Just enough of RFC 6455 for the DevTools protocol: text frames."""

    def __init__(self, url):
        rest = url.split("://", 1)[1]
        hostport, path = rest.split("/", 1)
        host, port = hostport.split(":")
        self.sock = socket.create_connection((host, int(port)), timeout=60)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET /{path} HTTP/1.1\r\nHost: {hostport}\r\nUpgrade: websocket\r\n"
                           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        response = b""
        while b"\r\n\r\n" not in response:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise ConnectionError("WebSocket handshake failed")
            response += chunk
        if b" 101 " not in response.split(b"\r\n", 1)[0]:
            raise ConnectionError(response.split(b"\r\n", 1)[0].decode())
        self.buffer = response.split(b"\r\n\r\n", 1)[1]

    def send(self, text):
        payload = text.encode()
        header = bytes([0x81])
        mask = os.urandom(4)
        if len(payload) < 126:
            header += bytes([0x80 | len(payload)])
        elif len(payload) < 65536:
            header += bytes([0x80 | 126]) + struct.pack(">H", len(payload))
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", len(payload))
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(header + mask + masked)

    def _read(self, count):
        while len(self.buffer) < count:
            chunk = self.sock.recv(1 << 20)
            if not chunk:
                raise ConnectionError("DevTools connection closed")
            self.buffer += chunk
        data, self.buffer = self.buffer[:count], self.buffer[count:]
        return data

    def receive(self):
        message = b""
        while True:
            first, second = self._read(2)
            length = second & 0x7F
            if length == 126:
                length = struct.unpack(">H", self._read(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self._read(8))[0]
            payload = self._read(length)
            opcode = first & 0x0F
            if opcode == 8:
                raise ConnectionError("DevTools connection closed")
            if opcode in (0, 1, 2):
                message += payload
                if first & 0x80:
                    return message.decode()

    def close(self):
        self.sock.close()


class Chromium:
    """One headless Chromium process, whose pages each live in a browser
    context of their own: as separate as two fresh profiles."""

    def __init__(self, width=1280, height=800):
        self.profile = tempfile.mkdtemp(prefix="tumblo-chromium-")
        self.process = subprocess.Popen(
            [CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
             "--no-first-run", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--autoplay-policy=no-user-gesture-required",
             f"--user-data-dir={self.profile}", "--remote-debugging-port=0",
             f"--window-size={width},{height}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        self.port = wait_until(lambda: read_first_line(port_file), 30, "Chromium's DevTools port")
        version = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/version"))
        self.browser = Connection(version["webSocketDebuggerUrl"])

    def new_page(self):
        """A page in a fresh browser context: the context and the page's address."""
        context = self.browser.call("Target.createBrowserContext")["browserContextId"]
        target = self.browser.call("Target.createTarget", url="about:blank",
                                   browserContextId=context)["targetId"]
        return context, f"ws://127.0.0.1:{self.port}/devtools/page/{target}"

    def close(self):
        with contextlib.suppress(Exception):
            self.browser.call("Browser.close")
        self.browser.ws.close()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


class Connection:
    """Calls over one DevTools WebSocket; events that come meanwhile are kept."""

    def __init__(self, url):
        self.ws = WebSocket(url)
        self.next_id = 0
        self.events = []

    def call(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.ws.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.receive())
            if message.get("id") == ident:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)


class Browser(Connection):
    """One page of a Chromium, in a browser context of its own. Without a
    Chromium given, one is started for this page alone."""

    def __init__(self, chromium=None):
        self.own = None if chromium else Chromium()
        self.chromium = chromium or self.own
        self.context, url = self.chromium.new_page()
        super().__init__(url)
        self.call("Page.enable")
        self.call("Runtime.enable")

    def allow_clipboard(self, origin):
        """This page may write and read the clipboard, as after a tap."""
        self.chromium.browser.call("Browser.grantPermissions", origin=origin, browserContextId=self.context,
                                   permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])

    def allow_downloads(self, folder):
        """Downloads of this page go to `folder`."""
        self.chromium.browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder,
                                   browserContextId=self.context)

    def evaluate(self, expression):
        """The value of a JavaScript expression (awaited when a promise)."""
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=True,
                           returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, seconds=10):
        return wait_until(lambda: self.evaluate(expression), seconds, expression)

    def open(self, url):
        """The page at `url`, once it plays, with the probe in it (page_probe.js)."""
        self.call("Page.navigate", url=url)
        self.wait_for("document.body && document.body.dataset.ready === '1'", 20)
        self.attach_probe()

    def reload(self):
        """The page loaded again, as the player's reload does."""
        self.call("Page.reload")
        self.wait_for("document.body && document.body.dataset.ready === '1'", 20)
        self.attach_probe()

    def attach_probe(self):
        """The tests' way into the page's state (page_probe.js), imported into
        the page as it stands: the page itself carries no hook."""
        main = self.evaluate("document.querySelector('link[rel=modulepreload][href*=\"/main.\"]').href")
        self.evaluate(f"import(URL.createObjectURL(new Blob([{json.dumps(PROBE)}], {{ type: 'text/javascript' }})))"
                      f".then((m) => m.attach({json.dumps(main)}))")

    def key(self, key, code=None, key_code=0, modifiers=0, text=None):
        """A real key press: down and up, as the keyboard sends them."""
        base = {"key": key, "code": code or key, "windowsVirtualKeyCode": key_code,
                "modifiers": modifiers}
        down = dict(base, type="keyDown")
        if text:
            down.update(type="keyDown", text=text)
        self.call("Input.dispatchKeyEvent", **down)
        self.call("Input.dispatchKeyEvent", **dict(base, type="keyUp"))

    def press(self, *names):
        """Game keys by their names in the page's contract (space, left, ...),
        each with the code the page's contract gives it."""
        if not hasattr(self, "codes"):
            # The contract under its name in this page (hashed in the site).
            self.codes = self.evaluate("""import([...document.querySelectorAll('link[rel=modulepreload]')]
                .map((link) => link.href).find((href) => /\\/js\\/contract(\\.[0-9a-f]{10})?\\.js$/.test(href)))
                .then(c => ({ ...c.Key }))""")
        for name in names:
            key, code, text = GAME_KEYS[name.lower()]
            self.key(key, code, self.codes[name.lower()], text=text)

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def drag(self, points):
        x, y = points[0]
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left",
                  buttons=1, clickCount=1)
        for x, y in points[1:]:
            self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y, button="left",
                      buttons=1)
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left",
                  clickCount=1)

    def touch(self, points):
        """A finger put down at the first point, moved through the others, lifted."""
        x, y = points[0]
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        for x, y in points[1:]:
            self.call("Input.dispatchTouchEvent", type="touchMove",
                      touchPoints=[{"x": x, "y": y}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def phone(self, width=360, height=640, ratio=3):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=ratio, mobile=True)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def close(self):
        self.ws.close()
        with contextlib.suppress(Exception):
            self.chromium.browser.call("Target.disposeBrowserContext", browserContextId=self.context)
        if self.own:
            self.own.close()
