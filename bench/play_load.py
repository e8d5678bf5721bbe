#!/usr/bin/env python3
"""Measures a copy in play under load, the way a person would watch it.

Starts the Release game under Xvfb (its own display, on loopback only: a high
port and --broadcast 127.255.255.255), clicks "Start Game!", then for 30
seconds plays nine other copies' planes and keeps a full shot table arriving
over the network. Reports the process CPU time over the run as a share of one
core, and the frames and world ticks per second from --stats.

    python3 bench/play_load.py [--seconds 30] [--binary build/release/zoomariks]
"""
import argparse
import math
import os
import random
import shutil
import socket
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    return (int(fields[11]) + int(fields[12])) / ticks  # utime + stime


def free_port():
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def wait_for(predicate, timeout):
    end = time.time() + timeout
    while time.time() < end:
        if predicate():
            return True
        time.sleep(0.05)
    return False


class Traffic:
    """Nine planes flying circles, and shots enough to keep 300 slots full."""

    def __init__(self, port):
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
        self.dest = ("127.255.255.255", port)
        self.ids = [9001 + i for i in range(9)]
        self.tick = 0

    def send(self, text):
        self.sock.sendto(text.encode("latin-1"), self.dest)

    def statistics(self):
        for n, pid in enumerate(self.ids):
            self.send(f"s:{pid}:peer{n} :{99 - 9 * n}:{(n * 2654435761) % 16581375}:{n}:")

    def positions(self):
        for n, pid in enumerate(self.ids):
            a = (self.tick * 4 + n * 40) % 360
            x = int(320 + (120 + 15 * n) * math.cos(math.radians(a)))
            y = int(240 + (90 + 12 * n) * math.sin(math.radians(a)))
            self.send(f"p:{pid}:{x}:{y}:{a + 90}:{(n * 20) % 90 - 45}:{(n * 15) % 60 - 30}:")

    def shots(self, count):
        kinds = [-5, -15, 20, 100, 111, 200, 300]
        for _ in range(count):
            kind = random.choice(kinds)
            self.send(f"i:{random.randint(0, 640)}:{random.randint(0, 480)}:{kind}:"
                      f"{random.randint(80, 120)}:{random.randint(-40, 40)}:{random.randint(-40, 40)}:{self.ids[0]}:")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seconds", type=int, default=30)
    ap.add_argument("--binary", default=os.path.join(ROOT, "build/release/zoomariks"))
    args = ap.parse_args()
    args.binary = os.path.abspath(args.binary)
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is needed (apt-get install xvfb xdotool)")

    display = f":{random.randint(200, 600)}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=display)
    port = free_port()
    game = None
    try:
        time.sleep(0.5)
        game = subprocess.Popen([args.binary, "--port", str(port), "--broadcast", "127.255.255.255", "--stats"],
                                cwd=os.path.join(ROOT, "assets"), env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, text=True)
        found = {}

        def window():
            r = subprocess.run(["xdotool", "search", "--name", "ZOOMARIKS"], env=env, capture_output=True, text=True)
            found["id"] = r.stdout.split()[0] if r.stdout.split() else None
            return found["id"] is not None

        if not wait_for(window, 10):
            sys.exit("the game window did not appear")
        subprocess.run(["xdotool", "mousemove", "--window", found["id"], "316", "334", "click", "1"], env=env)
        os.set_blocking(game.stdout.fileno(), False)

        traffic = Traffic(port)
        traffic.statistics()
        traffic.shots(300)
        time.sleep(1.0)
        game.stdout.read()  # drop the lines from start-up
        start_cpu, start = cpu_seconds(game.pid), time.time()
        next_tick = start
        while time.time() - start < args.seconds:
            traffic.tick += 1
            traffic.positions()
            traffic.shots(3)  # 60 a second keep 300 slots of ~5 s life busy
            if traffic.tick % 20 == 0:
                traffic.statistics()
            next_tick += 0.05
            time.sleep(max(0.0, next_tick - time.time()))
        used = cpu_seconds(game.pid) - start_cpu
        elapsed = time.time() - start
        lines = [l for l in (game.stdout.read() or "").splitlines() if l.startswith("frames=")]
    finally:
        if game:
            game.terminate()
            game.wait(5)
        xvfb.terminate()

    def column(name):
        return [int(l.split(name + "=")[1].split()[0]) for l in lines]

    frames, ticks = column("frames"), column("ticks")
    print(f"measured {elapsed:.1f} s of play with 9 other planes and a full shot table")
    print(f"CPU: {used:.2f} s = {100 * used / elapsed:.2f}% of one core")
    if frames:
        print(f"frames/s: min {min(frames)} mean {sum(frames) / len(frames):.1f}; "
              f"world ticks/s: min {min(ticks)} mean {sum(ticks) / len(ticks):.1f}; "
              f"datagrams/s: mean {sum(column('handled')) / len(lines):.0f}")


if __name__ == "__main__":
    main()
