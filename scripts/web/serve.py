#!/usr/bin/env python3
"""Serves the web page's folder (build/web/site) as static files, as any static host would:
each file's brotli or gzip form when the browser takes it (Content-Encoding), the types a
browser needs (application/wasm above all), and ETags with no-cache, so a reload revalidates
and the service worker's copy is fetched without being sent twice.

Usage: serve.py [--site DIR] [--port N] [--lan]
  --port 0 picks a free port; the address is printed on one line ("serving: http://...").
  --lan binds every address of this machine (0.0.0.0) so a phone on the same network can
  open the page; by default only this machine can (127.0.0.1).
"""

import argparse
import email.utils
import os
import socket
import sys
from http import HTTPStatus
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import unquote, urlsplit

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
}
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]
# Request lines come from anyone the server is open to (--lan): their control characters are
# logged escaped, so none reaches the terminal as one of its commands.
CONTROL_ESCAPES = {c: "\\x%02x" % c for c in (*range(0x20), *range(0x7F, 0xA0))}


def accepted(header):
    """The content codings an Accept-Encoding header allows ("br;q=0" refuses one)."""
    taken = set()
    for part in (header or "").split(","):
        name, *params = [p.strip() for p in part.split(";")]
        quality = 1.0
        for param in params:
            if param.startswith("q="):
                try:
                    quality = float(param[2:])
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            taken.add(name.lower())
    return taken


class SiteHandler(BaseHTTPRequestHandler):
    server_version = "glidefire-site"
    protocol_version = "HTTP/1.1"
    site = Path(".")
    quiet = False

    def log_message(self, format, *args):
        if not self.quiet:
            message = (format % args).translate(CONTROL_ESCAPES)
            sys.stderr.write("serve: %s %s\n" % (self.address_string(), message))

    def resolve(self):
        """The file the request names inside the site, or None."""
        path = unquote(urlsplit(self.path).path)
        if path.endswith("/"):
            path += "index.html"
        try:
            target = (self.site / path.lstrip("/")).resolve()
            if self.site not in target.parents or not target.is_file():
                return None
        except (OSError, ValueError):  # a NUL byte, a name too long for the system
            return None
        return target

    def do_HEAD(self):
        self.send_file(head=True)

    def do_GET(self):
        self.send_file(head=False)

    def send_file(self, head):
        target = self.resolve()
        if target is None or target.suffix in (".gz", ".br"):
            self.send_error(HTTPStatus.NOT_FOUND)
            return
        body_path, coding = target, None
        taken = accepted(self.headers.get("Accept-Encoding"))
        for name, suffix in ENCODINGS:
            packed = target.with_name(target.name + suffix)
            if name in taken and packed.is_file():
                body_path, coding = packed, name
                break
        info = body_path.stat()
        self.body_length = info.st_size
        etag = '"%x-%x-%s"' % (info.st_mtime_ns, info.st_size, coding or "identity")
        if self.headers.get("If-None-Match") == etag:
            self.send_response(HTTPStatus.NOT_MODIFIED)
            self.send_header("ETag", etag)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return
        self.send_response(HTTPStatus.OK)
        self.send_header("Content-Type", TYPES.get(target.suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(info.st_size))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", email.utils.formatdate(info.st_mtime, usegmt=True))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.end_headers()
        if not head:
            with open(body_path, "rb") as body:
                while chunk := body.read(1 << 16):
                    self.wfile.write(chunk)

    def log_request(self, code="-", size="-"):
        # The bytes of the body as sent (compressed when it was), which the page's benchmark sums.
        if size == "-" and code == HTTPStatus.OK and self.command == "GET" and hasattr(self, "body_length"):
            size = self.body_length
        self.log_message('"%s" %s %s', self.requestline, int(code), size)


def make_server(site, port, lan=False, quiet=False):
    handler = type("Handler", (SiteHandler,), {"site": Path(site).resolve(), "quiet": quiet})
    return ThreadingHTTPServer(("0.0.0.0" if lan else "127.0.0.1", port), handler)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = Path(__file__).resolve().parents[2]
    parser.add_argument("--site", default=root / "build/web/site", type=Path)
    parser.add_argument("--port", default=8080, type=int)
    parser.add_argument("--lan", action="store_true")
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args()
    if not (args.site / "index.html").is_file():
        print(f"serve: no site in {args.site}: build it first (scripts/web/build.sh)", file=sys.stderr)
        return 1
    server = make_server(args.site, args.port, args.lan, args.quiet)
    port = server.server_address[1]
    print(f"serving: http://127.0.0.1:{port}/  ({args.site})", flush=True)
    if args.lan:
        host = socket.gethostname()
        print(f"serving: on this network too, at http://<this machine's address>:{port}/ (e.g. http://{host}:{port}/);"
              " over plain http a browser may refuse full screen and the offline copy", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
