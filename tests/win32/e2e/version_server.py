#!/usr/bin/env python3
"""The maker's web site for the update tests: an HTTP server on 127.0.0.1 that
the test prefix uses as its proxy, so it answers the program's own address.

    version_server.py PORT_FILE ANSWER...

Each request gets the next ANSWER in turn, and every request after the last
gets the last one:

    STATUS=FILE    that status (200, 404, ...) with the file's bytes as its body
    301=URL        a redirect to URL
    --silent       accepts and never answers
    --stall        sends the headers of a 200, then nothing more
    --reset        reads the request and resets the connection

It writes its port into PORT_FILE once it listens, appends each request line to
PORT_FILE.requests, and ends when PORT_FILE is deleted (or after ten minutes).
"""
import os
import socket
import struct
import sys
import threading
import time

REASONS = {200: b"OK", 301: b"Moved Permanently", 404: b"Not Found",
           500: b"Internal Server Error"}


def answer_bytes(answer):
    status, _, value = answer.partition("=")
    code = int(status)
    head = b"HTTP/1.0 %d %s\r\nContent-Type: text/plain\r\n" % (code, REASONS.get(code, b"Status"))
    if code in (301, 302, 303, 307, 308):
        body = b"Moved to " + value.encode()
        head += b"Location: " + value.encode() + b"\r\n"
    else:
        with open(value, "rb") as source:
            body = source.read()
    return head + b"Content-Length: %d\r\nConnection: close\r\n\r\n" % len(body) + body


def serve(connection, next_answer, requests_path):
    with connection:
        request = b""
        while b"\r\n\r\n" not in request:
            chunk = connection.recv(4096)
            if not chunk:
                return
            request += chunk
        with open(requests_path, "ab") as log:
            log.write(request.split(b"\r\n\r\n")[0] + b"\r\n\r\n")
        answer = next_answer()
        if answer == "--silent":
            time.sleep(600)
        elif answer == "--stall":
            connection.sendall(b"HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n"
                               b"Content-Length: 100\r\n\r\n")
            time.sleep(600)
        elif answer == "--reset":
            # A zero linger time makes the close a reset.
            connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        else:
            connection.sendall(answer_bytes(answer))


def main():
    port_file, answers = sys.argv[1], sys.argv[2:]
    lock = threading.Lock()
    served = [0]

    def next_answer():
        with lock:
            answer = answers[min(served[0], len(answers) - 1)]
            served[0] += 1
            return answer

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
        threading.Thread(target=serve, args=(connection, next_answer, port_file + ".requests"),
                         daemon=True).start()


if __name__ == "__main__":
    main()
