#!/usr/bin/env python3
"""A whole probe of the saves from outside the game, as a player or a tamperer would meet them.

    tests/probe/save_probe.py LAPMERGE [--kills N] [--flips N] [--tampers N] [--lines N]
                              [--clock-moves N] [--imports N] [--seed S] [--work DIR]

LAPMERGE is the game (a sanitizer build finds more). Each kind counts its cases and its failures:

  kill      the bot plays on one save and is killed (SIGKILL) at a random moment; the next launch
            must open it without a notice of damage, and the lifetime coins, the level and the play
            time never go back.
  flip      one byte of a played save is flipped; the game must start and play, and a state that
            differs from the unflipped save's must come with a SAVE: log line or a notice.
  tamper    a saved value is replaced by a hostile one, with or without its checksum; the same, but
            a row without a checksum whose value the game can reach may be read as written (as an
            older save's rows are): those are listed to be looked at.
  import    imports of damaged or hostile files (cut, flipped, random, tampered, a folder, /dev/zero):
            each refused with status 6 and the save as it was, or taken.
  clock     launches with the clock moved back and forth while taking the day's diamond offer: a
            day already rewarded never pays again.
  console   hostile console lines: each gets one answer, nothing aborts or hangs.

Every launch must end within its time limit with status 0 (or 1, a command refused) and no
sanitizer report. Exit status 1 when any
case failed; the first failures of each kind are printed with what reproduces them.
"""
import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

START = "2026-12-22 08:00:00"
TIME_LIMIT = 180


class Probe:
    def __init__(self, game, work, seed):
        self.game = game
        self.work = work
        self.random = random.Random(seed)
        self.counts = {}
        self.failures = {}
        self.kept = []

    def note(self, kind, ok, why=""):
        cases, failed = self.counts.get(kind, (0, 0))
        self.counts[kind] = (cases + 1, failed + (0 if ok else 1))
        if not ok:
            self.failures.setdefault(kind, []).append(why)

    # One launch: the script on standard input; answers (exit status, answers, log).
    def launch(self, save, script, clock=START, extra=()):
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:abort_on_error=1",
                   UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
        cmd = [self.game, "--headless", "--save", save, "--clock", clock, "--seed", "7", "--skip-guide",
               "--run", "-", *extra]
        try:
            p = subprocess.run(cmd, input=script.encode(), capture_output=True, timeout=TIME_LIMIT, env=env)
        except subprocess.TimeoutExpired:
            return None, [], "hang: no end within %d s" % TIME_LIMIT
        answers = []
        for line in p.stdout.decode(errors="replace").splitlines():
            try:
                answers.append(json.loads(line))
            except json.JSONDecodeError:
                pass
        return p.returncode, answers, p.stderr.decode(errors="replace")

    @staticmethod
    def broken(rc, log):
        if rc is None:
            return log
        # 1 says a command was refused (hostile lines are); anything else is a crash or an abort.
        if rc not in (0, 1):
            return "exit status %d: %s" % (rc, log[-400:])
        if "runtime error" in log or "AddressSanitizer" in log:
            return "sanitizer: " + log[-600:]
        return ""

    def state_of(self, save, clock=START, script="advance 1\n"):
        rc, answers, log = self.launch(save, script + "state\nquit\n", clock)
        states = [a for a in answers if a.get("cmd") == "state"]
        return rc, (states[-1] if states else None), log

    # What a launch on a save shows of the game: what a silent change would alter.
    @staticmethod
    def game_of(state):
        keep = {}
        for part in ("player", "slots", "tasks", "prices", "fallHero", "track"):
            keep[part] = state.get(part)
        return json.dumps(keep, sort_keys=True)

    def played_save(self, name, minutes):
        """A save the bot played for some game minutes, quit cleanly (so it has a backup)."""
        folder = os.path.join(self.work, name)
        os.makedirs(folder, exist_ok=True)
        save = os.path.join(folder, "save.db")
        cmd = [self.game, "--headless", "--save", save, "--clock", START, "--seed", "3", "--bot", "--hours",
               str(minutes / 60.0), "--report", os.devnull]
        subprocess.run(cmd, capture_output=True, timeout=TIME_LIMIT * 4,
                       env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
        return save

    @staticmethod
    def copy_save(save, folder):
        if os.path.exists(folder):
            shutil.rmtree(folder)
        os.makedirs(folder)
        for f in os.listdir(os.path.dirname(save)):
            if f.startswith("save.db") and not f.endswith(".lock"):
                shutil.copy(os.path.join(os.path.dirname(save), f), folder)
        return os.path.join(folder, "save.db")

    # --- kinds ---

    def kills(self, n):
        save = os.path.join(self.work, "kills", "save.db")
        os.makedirs(os.path.dirname(save), exist_ok=True)
        # What only grows with play: lifetime coins, the level, play time and merges.
        measures = {"coins": lambda st: st["player"]["RoleHistoryGold"], "level": lambda st: st["player"]["RoleLevel"],
                    "playSeconds": lambda st: st["stats"]["playSeconds"], "merges": lambda st: st["stats"]["merges"]}
        best = {k: 0 for k in measures}
        for i in range(n):
            cmd = [self.game, "--headless", "--save", save, "--clock", START, "--seed", str(i), "--bot",
                   "--hours", "3", "--report", os.devnull]
            p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
            time.sleep(self.random.uniform(0.3, 6.0))
            p.send_signal(signal.SIGKILL)
            p.wait()
            rc, state, log = self.state_of(save, script="advance 0.1\n")
            why = self.broken(rc, log)
            if not why and state is None:
                why = "no state"
            if not why:
                opened = state.get("save", {}).get("opened")
                if opened not in ("opened", "created"):
                    why = "the save opened as %s after a kill: %s" % (opened, state.get("save"))
                for key, read in measures.items():
                    try:
                        value = int(read(state))
                    except (KeyError, TypeError, ValueError):
                        why = why or "no %s in the state" % key
                        continue
                    if value < best[key]:
                        why = why or "%s went back from %d to %d" % (key, best[key], value)
                    best[key] = max(best[key], value)
            self.note("kill", not why, "kill %d: %s" % (i, why))

    def flips(self, base, n):
        rc, state, log = self.state_of(self.copy_save(base, os.path.join(self.work, "flip-base")))
        expected = self.game_of(state) if state else None
        size = os.path.getsize(base)
        for i in range(n):
            save = self.copy_save(base, os.path.join(self.work, "flip"))
            at = self.random.randrange(size)
            bit = 1 << self.random.randrange(8)
            with open(save, "r+b") as f:
                f.seek(at)
                byte = f.read(1)[0]
                f.seek(at)
                f.write(bytes([byte ^ bit]))
            self.judge("flip", "byte %d ^ 0x%02x" % (at, bit), save, expected)

    def judge(self, kind, what, save, expected, summed=True):
        rc, state, log = self.state_of(save)
        why = self.broken(rc, log)
        if not why and state is None:
            why = "no state"
        if not why and self.game_of(state) != expected:
            told = "SAVE:" in log or (state.get("save", {}).get("opened") not in ("opened", None))
            if not told and not summed:
                # A row without a checksum is read as written when its value is one the game can
                # reach (an older save's rows are read so): listed for a look, not a failure.
                self.kept.append(what)
            elif not told:
                why = "the game changed with no word of it"
        self.note(kind, not why, "%s: %s" % (what, why))

    HOSTILE = ["0", "-1", "-100", "abc", "", "1e3", "1e300", "nan", "inf", "2147483648", "9223372036854775807",
               "-9223372036854775808", "99999999999999999999999", " 7", "7 ", "0x10", "\u00ff\u00fe", "{", "[]",
               "{\"1\":true", "null", "1,0", "999,1", "1,7", "'", "\\", "\n", "A" * 5000]

    def tampers(self, base, n):
        rc, state, log = self.state_of(self.copy_save(base, os.path.join(self.work, "tamper-base")))
        expected = self.game_of(state) if state else None
        db = sqlite3.connect(base)
        keys = [k for (k,) in db.execute("SELECT key FROM prefs")]
        db.close()
        for i in range(n):
            save = self.copy_save(base, os.path.join(self.work, "tamper"))
            key = self.random.choice(keys)
            value = self.random.choice(self.HOSTILE)
            kind = self.random.choice([1, 2, 3])
            keep_sum = self.random.random() < 0.5
            db = sqlite3.connect(save)
            if keep_sum:
                db.execute("UPDATE prefs SET type = ?, value = ? WHERE key = ?", (kind, value, key))
            else:
                db.execute("UPDATE prefs SET type = ?, value = ?, sum = NULL WHERE key = ?", (kind, value, key))
            db.commit()
            db.close()
            self.judge("tamper", "%s = %r (type %d, %s)" % (key, value, kind,
                                                           "checksum kept" if keep_sum else "no checksum"),
                       save, expected, keep_sum)

    def clock_moves(self, n):
        save = os.path.join(self.work, "clock", "save.db")
        os.makedirs(os.path.dirname(save), exist_ok=True)
        take = ("set IsFristGuideOver 1\nadvance 0.2\nclick main:DiamondButton\nadvance 1.2\n"
                "click view:DiamondView/m_GainButton\nadvance 6\n")
        rewarded = set()
        diamonds = 0
        day = 23
        for i in range(n):
            day = max(1, min(28, day + self.random.choice([-3, -2, -1, -1, 0, 1, 1, 2])))
            clock = "2026-12-%02d %02d:00:00" % (day, self.random.randrange(8, 22))
            rc, state, log = self.state_of(save, clock, take)
            why = self.broken(rc, log)
            if not why and state is None:
                why = "no state"
            if not why:
                now = state.get("player", {}).get("RoleDimond", 0)
                if now > diamonds and day <= max(rewarded, default=0):
                    why = "day %d paid %d diamonds after day %d was rewarded" % (day, now - diamonds,
                                                                                 max(rewarded))
                if now > diamonds:
                    rewarded.add(day)
                diamonds = now
            self.note("clock", not why, "launch %d at %s: %s" % (i, clock, why))

    def imports(self, base, n):
        """Imports of damaged or hostile files: refused (status 6) with the save as it was, or taken."""
        rc, state, log = self.state_of(self.copy_save(base, os.path.join(self.work, "import-base")))
        expected = self.game_of(state) if state else None
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:abort_on_error=1")
        exported = os.path.join(self.work, "export.txt")
        subprocess.run([self.game, "--save", base, "save", "export", exported], capture_output=True, env=env,
                       timeout=TIME_LIMIT)
        good = open(exported, "rb").read() if os.path.exists(exported) else b""
        for i in range(n):
            save = self.copy_save(base, os.path.join(self.work, "import"))
            pick = i % 5
            source = os.path.join(self.work, "import-file")
            if pick == 4:
                source = self.random.choice(["/dev/zero", "/", self.work])
            else:
                data = bytearray(good)
                if pick == 0 and data:
                    data = data[:self.random.randrange(len(data))]
                elif pick == 1 and data:
                    data[self.random.randrange(len(data))] ^= 1 << self.random.randrange(8)
                elif pick == 2:
                    data = bytearray(self.random.randbytes(self.random.randrange(1, 5000)))
                else:
                    data = bytearray(good.replace(b"1", self.random.choice([b"-1", b"9" * 400, b"\xff", b"x"]), 3))
                open(source, "wb").write(bytes(data))
            try:
                p = subprocess.run([self.game, "--save", save, "save", "import", source], capture_output=True,
                                   env=env, timeout=TIME_LIMIT)
                rc, log = p.returncode, p.stderr.decode(errors="replace")
            except subprocess.TimeoutExpired:
                rc, log = None, "hang: no end within %d s" % TIME_LIMIT
            why = "" if rc in (0, 6) else self.broken(rc, log) or "exit status %s" % rc
            if not why and ("runtime error" in log or "AddressSanitizer" in log):
                why = "sanitizer: " + log[-600:]
            if not why and rc == 6:
                rc2, after, log2 = self.state_of(save)
                if after is None or self.game_of(after) != expected:
                    why = "a refused import changed the save"
            self.note("import", not why, "import %d (kind %d): %s" % (i, pick, why))

    def console(self, n):
        words = ["advance", "clock", "set", "get", "reward", "buy", "tap", "drag", "click", "type", "key",
                 "inspect", "state", "ads", "alert", "net", "notation", "press", "release", "move", "scroll",
                 "tapat", "dragpath", "echo", "back", "screenshot", "save", "export", "import", "pause",
                 "resume", "restart", "nonsense"]
        args = ["slot:1", "slot:99", "box:-1", "drone", "view:X/Y/9", "main:DiamondButton", "RoleGold",
                "RoleDimond", "RoleExp", "Coins", "Diamonds", "+1e18", "-5", "1e308", "nan", "\"", "\"\"",
                "'", "\\", "%s%n", "\u00ff", "\x7f", "/dev/zero", "/", "..", "a" * 3000] + self.HOSTILE
        save = os.path.join(self.work, "console", "save.db")
        os.makedirs(os.path.dirname(save), exist_ok=True)
        for batch in range((n + 49) // 50):
            lines = []
            for _ in range(50):
                line = " ".join([self.random.choice(words)] +
                                [self.random.choice(args) for _ in range(self.random.randrange(4))])
                lines.append(line.replace("\n", " ").replace("\r", " "))
            # "quit" and "restart" end or restart the run: kept out so each line gets its answer.
            lines = [l for l in lines if not l.startswith(("quit", "restart"))]
            script = "\n".join(lines) + "\nstate\nquit\n"
            rc, answers, log = self.launch(save, script)
            why = self.broken(rc, log)
            if not why and len(answers) < len(lines) + 1:
                why = "%d answers to %d lines" % (len(answers), len(lines) + 2)
            for _ in lines:
                self.note("console", not why, "batch %d (probe seed and batch repeat it): %s" % (batch, why))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("game")
    parser.add_argument("--kills", type=int, default=40)
    parser.add_argument("--flips", type=int, default=80)
    parser.add_argument("--tampers", type=int, default=80)
    parser.add_argument("--lines", type=int, default=600)
    parser.add_argument("--clock-moves", type=int, default=16)
    parser.add_argument("--imports", type=int, default=40)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--work")
    a = parser.parse_args()
    work = a.work or tempfile.mkdtemp(prefix="lapmerge-probe-")
    probe = Probe(os.path.abspath(a.game), work, a.seed)
    base = None
    if a.flips or a.tampers or a.imports:
        base = probe.played_save("played", 20)
    probe.kills(a.kills)
    if base:
        probe.flips(base, a.flips)
        probe.tampers(base, a.tampers)
        probe.imports(base, a.imports)
    probe.clock_moves(a.clock_moves)
    probe.console(a.lines)
    bad = 0
    for kind, (cases, failed) in probe.counts.items():
        print("%-8s %5d cases, %d failed" % (kind, cases, failed))
        bad += failed
        for why in probe.failures.get(kind, [])[:5]:
            print("    " + why.replace("\n", " ")[:300])
    if probe.kept:
        print("kept as written (no checksum, no word): %d; look that each is within the game's reach:" %
              len(probe.kept))
        for what in probe.kept:
            print("    " + what[:200])
    if not a.work:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
