#!/usr/bin/env python3
"""The maker's web site for the update tests: an HTTP server on 127.0.0.1 that
the test prefix uses as its proxy, so it answers the program's own address.

    version_server.py PORT_FILE REPLY_FILE   answers every request with the file
    version_server.py PORT_FILE --silent     accepts and never answers
    version_server.py PORT_FILE --stall      sends its headers, then nothing more

It writes its port into PORT_FILE once it listens, appends each request line to
PORT_FILE.requests, and ends when PORT_FILE is deleted (or after ten minutes).
"""
import os
import socket
import sys
import threading
import time


STALL = object()


def serve(connection, reply, requests_path):
    with connection:
        request = b""
        while b"\r\n\r\n" not in request:
            chunk = connection.recv(4096)
            if not chunk:
                return
            request += chunk
        with open(requests_path, "ab") as log:
            log.write(request.split(b"\r\n\r\n")[0] + b"\r\n\r\n")
        if reply is None:
            time.sleep(600)
            return
        if reply == STALL:
            connection.sendall(b"HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n"
                               b"Content-Length: 100\r\n\r\n")
            time.sleep(600)
            return
        connection.sendall(b"HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n"
                           b"Content-Length: %d\r\nConnection: close\r\n\r\n" % len(reply) + reply)


def main():
    port_file, source = sys.argv[1], sys.argv[2]
    reply = {"--silent": None, "--stall": STALL}.get(source) if source.startswith("--") \
        else open(source, "rb").read()
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    listener.settimeout(0.2)
    with open(port_file + ".tmp", "w") as out:
        out.write(str(listener.getsockname()[1]))
    os.replace(port_file + ".tmp", port_file)
    deadline = time.time() + 600
    while os.path.exists(port_file) and time.time() < deadline:
        try:
            connection, _ = listener.accept()
        except socket.timeout:
            continue
        connection.settimeout(None)
        threading.Thread(target=serve, args=(connection, reply, port_file + ".requests"),
                         daemon=True).start()


if __name__ == "__main__":
    main()
