#!/usr/bin/env python3
"""How soon a key pauses a VERSCAN search on a large book, in a real
terminal (a pty of 80 x 25): the time from the key written to the pause
question drawn. Two books of about SIZE megabytes (default 2048: the
search must still be going when the key comes): verses that the search
passes over, and one endless line of NUL bytes.

    pause_latency.py PACKAGE_DIR [SIZE_MB] [RUNS]
"""
import os
import pty
import select
import shutil
import statistics
import struct
import sys
import tempfile
import termios
import fcntl
import time

F1, F2, F10 = b"\x1bOP", b"\x1bOQ", b"\x1b[21~"


class SearchOver(Exception):
    """The search ended before the key could pause it."""


def read_until(fd, wanted, timeout, over=None):
    """Reads the program's output until wanted shows; the time it showed.
    Raises SearchOver if the text over shows first."""
    seen = b""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        ready, _, _ = select.select([fd], [], [], max(0.0, end - time.monotonic()))
        if not ready:
            continue
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        seen += chunk
        if wanted in seen:
            return time.monotonic()
        if over and over in seen:
            raise SearchOver()
        seen = seen[-4096:]
    raise RuntimeError(f"no {wanted!r} within {timeout} s")


def one_run(verscan, directory):
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(directory)
        env = {k: v for k, v in os.environ.items() if not k.startswith("PC_")}
        env["TERM"] = "xterm"
        os.execve(verscan, [verscan], env)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    try:
        read_until(fd, b"OLD", 5)
        os.write(fd, b"Old\r")
        read_until(fd, b"F2", 5)
        os.write(fd, b"01" + F2)
        read_until(fd, b"Entry screen", 5)
        os.write(fd, b"KING" + F1)
        read_until(fd, b"underway", 10)
        time.sleep(0.005)  # inside the book
        start = time.monotonic()
        os.write(fd, b"x")
        try:
            paused = read_until(fd, b"Hit ENTER to continue", 10, over=b"NO MATCHES")
        except SearchOver:
            return "over"
        except RuntimeError:
            return None  # not within 10 s
        os.write(fd, F10)
        read_until(fd, b"NO MATCHES", 10)
        os.write(fd, b"\r")
        time.sleep(0.1)
        os.write(fd, b"\x1b")
        return (paused - start) * 1000
    finally:
        for _ in range(50):
            if os.waitpid(pid, os.WNOHANG)[0] == pid:
                break
            time.sleep(0.02)
        else:
            os.kill(pid, 9)
            os.waitpid(pid, 0)
        os.close(fd)


def main():
    package = os.path.abspath(sys.argv[1])
    size = int(sys.argv[2]) * 1024 * 1024 if len(sys.argv) > 2 else 2048 * 1024 * 1024
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    verscan = os.path.join(package, "VERSCAN")
    work = tempfile.mkdtemp()
    try:
        verse = b"    1 And it came to pass in those days, that there was nothing found.\r\n"
        books = {
            "verses passed over": b"BOOK             A LARGE BOOK\r\n.....CHAPTER 1\r\n" + verse * (size // len(verse)),
            "one endless NUL line": b"BOOK             A LARGE BOOK\r\n" + bytes(size),
        }
        for name, text in books.items():
            with open(os.path.join(work, "01-GENS.TXT"), "wb") as book:
                book.write(text)
            # The 01 book tells VERSCAN the Old Testament is there.
            times = [one_run(verscan, work) for _ in range(runs)]
            if None in times:
                print(f"{name:22} key to pause: not within 10 s")
                continue
            if "over" in times:
                print(f"{name:22} the search was over before the key came: give a larger SIZE")
                continue
            print(f"{name:22} key to pause: median {statistics.median(times):6.2f} ms, "
                  f"max {max(times):6.2f} ms over {runs} runs")
    finally:
        shutil.rmtree(work)


main()
