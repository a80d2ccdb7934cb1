#!/usr/bin/env python3
"""Kills a running game 1 to 30 ms after it logs the end of a match.

The table logs "GAME_WON" or "GAME_LOST" right after the match's settlement reached the store
and before the saved game is cleared: the moment where a kill once made the next start settle
the match a second time. Waits at most TIMEOUT seconds, then returns without killing.

usage: at-match-end.py ANALYTICS_JSONL PID [TIMEOUT]
"""
import os
import random
import signal
import sys
import time

path, pid = sys.argv[1], int(sys.argv[2])
deadline = time.monotonic() + float(sys.argv[3] if len(sys.argv) > 3 else 20)
offset = os.path.getsize(path) if os.path.exists(path) else 0
while time.monotonic() < deadline:
    try:
        size = os.path.getsize(path)
    except OSError:
        size = 0
    if size < offset:  # the log was shortened: read it again from its start
        offset = 0
    if size > offset:
        with open(path, "rb") as log:
            log.seek(offset)
            text = log.read(size - offset)
        offset = size
        if b'"GAME_EVENT"' in text and (b'"GAME_WON"' in text or b'"GAME_LOST"' in text):
            time.sleep(random.uniform(0.001, 0.030))
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            sys.exit(0)
    time.sleep(0.001)
