#!/usr/bin/env python3
"""Holds the profile on disk to what the scripted player said it did, across a kill and a restart.

usage: chip-ledger.py PREVIOUS KILLED_OUT STORE_AT_KILL RESTART_OUT STORE_AFTER

PREVIOUS is "chips level experience" as the last round left them ("-" for a new profile),
KILLED_OUT and RESTART_OUT the stdout of the killed run and of the restart (the scripted player's
"ledger" lines, each written before the change it names), STORE_AT_KILL and STORE_AFTER copies of
the data directory's store (hearts.sqlite with its -wal) taken after the kill and after the
restart. Prints what the kill interrupted ("kind: ...") and the profile after the restart
("state: ..."; also after a fault, when the store can be read), and exits with 1 and the reason
when the store is damaged or holds anything but
what the completed matches, or the stake of the match in progress, left: a chip lost or granted
twice, a match settled twice.
"""

import json
import os
import sqlite3
import sys

NEW_PROFILE = (200.0, 1, 0)


class Broken(Exception):
    pass


def read_store(path):
    # A game killed before it made its store, or before the store's first commit, leaves a new
    # profile.
    if not os.path.exists(path):
        return NEW_PROFILE
    db = sqlite3.connect(path)
    try:
        verdict = db.execute("pragma integrity_check").fetchone()[0]
        if verdict != "ok":
            raise Broken(f"{path}: integrity_check says {verdict}")
        if not db.execute("select 1 from sqlite_master where name = 'entries'").fetchone():
            return NEW_PROFILE
        values = dict(db.execute("select key, value from entries where key in "
                                 "('coin', 'playerXLevel', 'playerXExperince')"))
    finally:
        db.close()
    return (float(values.get("coin", NEW_PROFILE[0])), int(values.get("playerXLevel", NEW_PROFILE[1])),
            int(values.get("playerXExperince", NEW_PROFILE[2])))


def events_of(path):
    events = []
    with open(path, encoding="utf-8", errors="replace") as out:
        for line in out:
            if line.startswith('{"ledger"'):
                try:
                    events.append(json.loads(line))
                except json.JSONDecodeError:
                    pass  # the line the kill cut short
    return events


def state(event):
    return (float(event["chips"]), int(event["level"]), int(event["experience"]))


def same(a, b):
    return abs(a[0] - b[0]) < 1e-6 and a[1:] == b[1:]


def show(s):
    return f"{s[0]:g} chips, level {s[1]}, experience {s[2]}"


class Match:
    """A match whose stake is taken and whose settlement is still to come."""

    def __init__(self, staked, bid):
        self.staked, self.bid, self.rewards = staked, bid, 0.0

    def settles_to(self, s):
        """True when `s` is this match settled once: lost (nothing back) or won (4x the stake),
        with the rewards its result screen showed. The settlement credits a level-up gift in the
        same write, so a store read before the result screen showed it may hold one gift more."""
        gain = s[0] - self.staked[0] - self.rewards
        gifts = level_up_gifts(s[1]) if s[1] > self.staked[1] and self.rewards == 0 else []
        return (any(abs(gain - k * self.bid - g) < 1e-6 for k in (0, 4) for g in [0, *gifts])
                and s[1] >= self.staked[1] and s[2] >= self.staked[2])


def level_up_gifts(level):
    """Every gift the settlement may credit for reaching `level`: twice a draw from the level's
    band (the game's giftAmountForLevel, with both ends of each draw included)."""
    level = min(max(level, 1), 2900)
    if level <= 9:
        draws, unit = range(level, level + 3), 50
    elif level <= 19:
        draws, unit = range(level - 5, level + 6), 100
    elif level <= 49:
        draws, unit = range(level - 10, level + 1), 150
    else:
        draws, unit = range(level - 10, level + 11), 200
    return [2 * d * unit for d in draws]


def walk(events, known, resumed_bid):
    """Follows one run's ledger from the profile it started on. Returns the states the store may
    hold after the last line (more than one while a change the line announced may or may not have
    happened), the match then in progress or given up, and whether it was given up."""
    match = left = None
    allowed = [known]

    def check(s, what):
        if not any(same(s, k) for k in allowed):
            raise Broken(f"{what} at {show(s)}; the ledger had " + " or ".join(show(k) for k in allowed))

    for e in events:
        kind = e["ledger"]
        s = state(e)
        if kind == "start":
            check(s, "the game started")
            if resumed_bid is not None:
                match = Match(s, resumed_bid)
            allowed = [s]
        elif kind == "stake":
            if match:
                raise Broken("a new stake while a match was in progress")
            check(s, "staked")
            match, left = Match((s[0] - e["bid"], s[1], s[2]), e["bid"]), None
            allowed = [s, match.staked]
        elif kind == "reward":
            if match:
                match.rewards += e["amount"]
            elif e["level_up"]:
                check(s, "a level-up gift shown")
                allowed = [s]
            else:
                check(s, "a top-up offered")
                allowed = [s, (s[0] + e["amount"], s[1], s[2])]
        elif kind == "abandoned":
            # Given up after a stall: its stake is gone, or was never taken; this run never
            # settles it, but a later start may resume its saved copy.
            if match:
                allowed = [match.staked, (match.staked[0] + match.bid, *match.staked[1:])]
            left, match = match, None
        elif kind == "settled":
            if not match:
                raise Broken("a match settled that was never staked")
            if not match.settles_to(s):
                raise Broken(f"a match staked at {match.bid} from {show(match.staked)} settled to {show(s)}")
            match = None
            allowed = [s]
    return allowed, match or left, match is None and left is not None


def main(previous, killed_out, store_at_kill, restart_out, store_after):
    before = NEW_PROFILE if previous == "-" else (float(previous.split()[0]), *map(int, previous.split()[1:]))
    restart = events_of(restart_out)
    with open(restart_out, encoding="utf-8", errors="replace") as out:
        resumed = '"resumed": 1' in out.read()

    allowed, match, abandoned = walk(events_of(killed_out), before, None)
    at_kill = read_store(store_at_kill)
    if match and resumed:
        # The match goes on from its saved copy: the store must hold it staked and not settled.
        if not same(at_kill, match.staked):
            raise Broken(f"the restart resumed the match staked from {show(match.staked)}, but the store "
                         f"held {show(at_kill)}: " +
                         ("settled twice" if match.settles_to(at_kill) else "the stake's chips are wrong"))
        kind = "resumed the match in progress"
    elif resumed:
        raise Broken(f"the restart resumed a match, but no match was in progress (store: {show(at_kill)})")
    elif any(same(at_kill, s) for s in allowed):
        kind = ("a match given up after a stall" if abandoned
                else "match in progress, not yet saved: its stake is gone" if match and same(at_kill, match.staked)
                else "between matches")
    elif match and not abandoned and match.settles_to(at_kill):
        kind = "killed in the settlement, after the store took it"
    else:
        raise Broken(f"the store held {show(at_kill)} after the kill; the ledger allows "
                     + " or ".join(show(s) for s in allowed))

    after, unfinished, stalled = walk(restart, at_kill, match.bid if match and resumed else None)
    if unfinished and not stalled:
        raise Broken("the restart left a match unsettled")
    if stalled:
        print("stalled: the restart gave a match up")
    stored = read_store(store_after)
    if not any(same(stored, s) for s in after):
        raise Broken(f"the restart ended on {show(after[0])}, the store holds {show(stored)}")
    print(f"kind: {kind}")
    print(f"state: {stored[0]!r} {stored[1]} {stored[2]}")


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    try:
        main(*sys.argv[1:])
    except (Broken, sqlite3.Error, OSError) as problem:
        print(f"ledger: {problem}", file=sys.stderr)
        # What the store holds now, for a campaign that goes on past a fault.
        try:
            after = read_store(sys.argv[5])
            print(f"state: {after[0]!r} {after[1]} {after[2]}")
        except (Broken, sqlite3.Error, OSError):
            pass
        sys.exit(1)
