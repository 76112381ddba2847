#!/usr/bin/env python3
"""The web page's static server: each file's precompressed form as the browser takes it, with
the types and headers a browser needs, and nothing from outside the site's folder."""

import contextlib
import gzip
import io
import socket
import sys
import tempfile
import threading
import unittest
import urllib.error
import urllib.request
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts" / "web"))
import serve  # noqa: E402

WASM = b"\0asm" + bytes(range(256)) * 16
GZIPPED = gzip.compress(WASM, mtime=0)  # no clock in its header, so the rows compare to the byte


class Serve(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.TemporaryDirectory()
        site = Path(cls.root.name) / "site"
        site.mkdir()
        (site / "index.html").write_text("<!doctype html>page")
        (site / "glidefire.wasm").write_bytes(WASM)
        (site / "glidefire.wasm.gz").write_bytes(GZIPPED)
        (site / "glidefire.wasm.br").write_bytes(b"brotli stand-in")
        (site / "glue.js").write_text("// only plain")
        (Path(cls.root.name) / "secret.txt").write_text("outside the site")
        cls.server = serve.make_server(site, 0, quiet=True)
        cls.url = "http://127.0.0.1:%d" % cls.server.server_address[1]
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.root.cleanup()

    def get(self, path, **headers):
        request = urllib.request.Request(self.url + path, headers=headers)
        try:
            with urllib.request.urlopen(request) as response:
                return response.status, dict(response.headers), response.read()
        except urllib.error.HTTPError as e:
            return e.code, dict(e.headers), b""

    def test_each_coding_is_sent_only_where_the_browser_takes_it(self):
        rows = [  # Accept-Encoding, the coding sent, the body
            ("gzip, deflate, br", "br", b"brotli stand-in"),
            ("gzip", "gzip", GZIPPED),
            ("br;q=0, gzip", "gzip", GZIPPED),
            ("identity", None, WASM),
            (None, None, WASM),
        ]
        for accept, coding, body in rows:
            with self.subTest(accept=accept):
                status, headers, got = self.get("/glidefire.wasm", **({"Accept-Encoding": accept} if accept else {}))
                self.assertEqual(status, 200)
                self.assertEqual(headers.get("Content-Encoding"), coding)
                self.assertEqual(headers["Content-Type"], "application/wasm")
                self.assertEqual(headers["Vary"], "Accept-Encoding")
                self.assertEqual(got, body)

    def test_a_file_without_a_compressed_form_is_sent_as_it_is(self):
        status, headers, body = self.get("/glue.js", **{"Accept-Encoding": "br, gzip"})
        self.assertEqual((status, headers.get("Content-Encoding"), body), (200, None, b"// only plain"))
        self.assertTrue(headers["Content-Type"].startswith("text/javascript"))

    def test_the_folder_is_its_index(self):
        status, headers, body = self.get("/")
        self.assertEqual((status, body), (200, b"<!doctype html>page"))
        self.assertTrue(headers["Content-Type"].startswith("text/html"))

    def test_a_revalidation_with_the_same_tag_sends_no_body(self):
        _, headers, _ = self.get("/glidefire.wasm", **{"Accept-Encoding": "gzip"})
        status, _, body = self.get("/glidefire.wasm", **{"Accept-Encoding": "gzip", "If-None-Match": headers["ETag"]})
        self.assertEqual((status, body), (304, b""))
        status, _, _ = self.get("/glidefire.wasm", **{"Accept-Encoding": "br", "If-None-Match": headers["ETag"]})
        self.assertEqual(status, 200, "another coding is another body")

    def test_nothing_outside_the_site_nor_a_compressed_form_by_its_own_name(self):
        for path in ("/../secret.txt", "/%2e%2e/secret.txt", "/glidefire.wasm.br", "/missing.js", "/glidefire.wasm/",
                     "/index.html%00.js", "/" + "x" * 5000):
            with self.subTest(path=path):
                self.assertEqual(self.get(path)[0], 404)

    def test_a_request_lines_control_characters_are_logged_escaped(self):
        server = serve.make_server(self.server.RequestHandlerClass.site, 0)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        log = io.StringIO()
        try:
            with contextlib.redirect_stderr(log):
                with socket.create_connection(server.server_address) as s:
                    s.sendall(b"GET /\x1b]0;title\x07\x1b[2J HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
                    while s.recv(4096):
                        pass
        finally:
            server.shutdown()
            server.server_close()
        self.assertNotIn("\x1b", log.getvalue())
        self.assertIn("\\x1b]0;title\\x07\\x1b[2J", log.getvalue())


if __name__ == "__main__":
    unittest.main()
