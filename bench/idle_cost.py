#!/usr/bin/env python3
"""Idle cost of the console: starts it on the offscreen platform, lets it settle, then reads
from /proc how much CPU time each of its threads used and how often each was switched out,
over one or more measuring windows.

Usage: bench/idle_cost.py [--seconds 20] [--settle 10] [--runs 1] [--platform offscreen]
                          [PROGRAM [ARG ...]]
PROGRAM defaults to build/release/app/kelvara-console under the source tree. Another Qt
platform can be named, e.g. xcb under xvfb-run, to count the X connection's thread too.

The figures are the process's own: CPU time from each thread's scheduler statistics (or its
clock ticks where those are missing), switches from its context-switch counters, so other load
on the machine does not count, apart from more involuntary switches. Standard library only.
"""

import argparse
import os
import signal
import subprocess
import sys
import time

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TICKS = os.sysconf("SC_CLK_TCK")


def read(path):
    try:
        with open(path) as f:
            return f.read()
    except OSError:
        return None


def thread_sample(task):
    """(name, cpu seconds, voluntary switches, involuntary switches) of one thread, or None."""
    comm = read(os.path.join(task, "comm"))
    status = read(os.path.join(task, "status"))
    if comm is None or status is None:
        return None
    schedstat = read(os.path.join(task, "schedstat"))
    if schedstat:
        cpu = int(schedstat.split()[0]) / 1e9
    else:
        stat = read(os.path.join(task, "stat"))
        if stat is None:
            return None
        # Fields after the command name, which is in parentheses and may hold spaces.
        fields = stat[stat.rindex(")") + 2:].split()
        cpu = (int(fields[11]) + int(fields[12])) / TICKS
    switches = {}
    for line in status.splitlines():
        key, _, value = line.partition(":")
        if key in ("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"):
            switches[key] = int(value)
    return (comm.strip(), cpu, switches.get("voluntary_ctxt_switches", 0),
            switches.get("nonvoluntary_ctxt_switches", 0))


def process_sample(pid):
    tasks = os.path.join("/proc", str(pid), "task")
    sample = {}
    for tid in os.listdir(tasks):
        values = thread_sample(os.path.join(tasks, tid))
        if values:
            sample[int(tid)] = values
    return sample


def report(before, after, seconds):
    rows = []
    for tid, (name, cpu, vol, invol) in after.items():
        _, cpu0, vol0, invol0 = before.get(tid, (name, 0.0, 0, 0))
        rows.append((name, tid, 100.0 * (cpu - cpu0) / seconds, (vol - vol0) / seconds,
                     (invol - invol0) / seconds))
    rows.sort(key=lambda row: row[1])
    print(f"{'thread':<18}{'tid':>8}{'cpu %':>9}{'cs/s':>9}{'vol/s':>9}{'invol/s':>9}")
    for name, tid, cpu, vol, invol in rows:
        print(f"{name:<18}{tid:>8}{cpu:>9.2f}{vol + invol:>9.1f}{vol:>9.1f}{invol:>9.1f}")
    cpu = sum(row[2] for row in rows)
    vol = sum(row[3] for row in rows)
    invol = sum(row[4] for row in rows)
    print(f"{'process':<18}{'':>8}{cpu:>9.2f}{vol + invol:>9.1f}{vol:>9.1f}{invol:>9.1f}")


def main():
    parser = argparse.ArgumentParser(description="The console's CPU share and context switches, per thread.")
    parser.add_argument("--seconds", type=float, default=20, help="length of a measuring window")
    parser.add_argument("--settle", type=float, default=10,
                        help="seconds before the first window (start-up and the first port scan)")
    parser.add_argument("--runs", type=int, default=1, help="measuring windows, one after the other")
    parser.add_argument("--platform", default="offscreen", help="the Qt platform (QT_QPA_PLATFORM)")
    parser.add_argument("command", nargs=argparse.REMAINDER,
                        help="the program and its arguments (default: the release console)")
    args = parser.parse_args()
    command = args.command or [os.path.join(TOP, "build", "release", "app", "kelvara-console")]
    if not os.access(command[0], os.X_OK):
        sys.exit(f"idle_cost: {command[0]} is not an executable program")

    env = dict(os.environ, QT_QPA_PLATFORM=args.platform)
    program = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL)
    try:
        time.sleep(args.settle)
        for run in range(args.runs):
            if program.poll() is not None:
                sys.exit(f"idle_cost: the program ended with {program.returncode}")
            before = process_sample(program.pid)
            start = time.monotonic()
            time.sleep(args.seconds)
            after = process_sample(program.pid)
            elapsed = time.monotonic() - start
            print(f"run {run + 1} of {args.runs}: {elapsed:.1f} s of {' '.join(command)}")
            report(before, after, elapsed)
    finally:
        if program.poll() is None:
            program.send_signal(signal.SIGTERM)
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait()


if __name__ == "__main__":
    main()
