#!/usr/bin/env python3
"""An HTTPS server on 127.0.0.1 for the update and model download tests. Prints its port,
then serves:
  /file/<name>        the file <folder>/<name>
  /model/<path>       the file <folder>/model/<path>; when <folder>/model/<path>.pause holds
                      n, the first half of it, then n seconds of silence, then the rest
  /status/<n>[/<m>]   status n, with m bytes of "x" as its body (none when m is not a number)
  /to-http            a redirect to http:// on the same port
  /chain/<n>          n redirects, then /file/answer.json
  /bytes/<n>          n bytes of "x"
  /stall/<n>          the headers of a 200 answer, then n seconds of silence
Every request's path and headers are appended to <folder>/requests.log. The server ends
when its standard input does: a test that dies cannot leave it running.
Usage: answer_server.py <folder> <certificate> <key>"""
import http.server
import os
import ssl
import sys
import threading
import time

folder, certificate, key = sys.argv[1:4]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, location):
        self.answer(302, headers=[("Location", location)])

    def model_file(self, path):
        with open(path, "rb") as f:
            body = f.read()
        pause = 0
        if os.path.isfile(path + ".pause"):
            with open(path + ".pause") as f:
                pause = int(f.read())
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        half = len(body) // 2 if pause else len(body)
        self.wfile.write(body[:half])
        self.wfile.flush()
        time.sleep(pause)
        try:
            self.wfile.write(body[half:])
        except OSError:
            pass  # the client went away meanwhile

    def do_GET(self):
        with open(os.path.join(folder, "requests.log"), "a") as log:
            log.write(self.path + "\n" + str(self.headers) + "\n")
        parts = self.path.strip("/").split("/")
        route, arg = parts[0], "/".join(parts[1:])
        port = self.server.server_address[1]
        if route == "file" and "/" not in arg and os.path.isfile(os.path.join(folder, arg)):
            with open(os.path.join(folder, arg), "rb") as f:
                self.answer(200, f.read(), [("Content-Type", "application/json")])
        elif route == "model" and ".." not in parts and os.path.isfile(os.path.join(folder, "model", arg)):
            self.model_file(os.path.join(folder, "model", arg))
        elif route == "status":
            status, _, size = arg.partition("/")
            self.answer(int(status), b"x" * (int(size) if size.isdigit() else 0))
        elif route == "to-http":
            self.redirect("http://127.0.0.1:%d/file/answer.json" % port)
        elif route == "chain":
            n = int(arg)
            self.redirect("/chain/%d" % (n - 1) if n > 1 else "/file/answer.json")
        elif route == "bytes":
            self.answer(200, b"x" * int(arg))
        elif route == "stall":
            self.send_response(200)
            self.send_header("Content-Length", "1")
            self.end_headers()
            self.wfile.flush()
            time.sleep(int(arg))
        else:
            self.answer(404)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(certificate, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()
os._exit(0)
