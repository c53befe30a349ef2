#!/usr/bin/env python3
"""Plays a new player's first guide by following state.guide alone: each step's "action" is sent as
it stands. Relaunches once in the middle of the guide, then checks that the guide ends for good and
that the board is kept across a last relaunch.

Usage: follow_guide.py LAPMERGE SAVE"""
import json
import subprocess
import sys

exe, save = sys.argv[1], sys.argv[2]


class Game:
    def __init__(self):
        self.p = subprocess.Popen([exe, "--headless", "--save", save, "--seed", "4", "--clock",
                                   "2026-12-22 08:00:00", "--utc-offset", "+00:00", "--run", "-"],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

    def run(self, cmd):
        self.p.stdin.write(cmd + "\n")
        self.p.stdin.flush()
        answer = json.loads(self.p.stdout.readline())
        if not answer.get("ok"):
            sys.exit(f"guide scenario: '{cmd}' failed: {answer}")
        return answer

    def quit(self):
        self.p.stdin.write("quit\n")
        self.p.stdin.close()
        self.p.wait(timeout=60)


def cars(state):
    return sorted((s["level"], s["state"]) for s in state["slots"] if s["level"])


def follow(game, stop_after=None):
    """Follows the first guide; returns the steps done. Stops after step `stop_after` when given."""
    done = []
    for _ in range(200):
        state = game.run("state")
        guide = state["guide"]
        if guide is None or guide["id"] != 10000:
            return done, state
        if guide["action"] is None:
            game.run("advance 0.5")
            continue
        if stop_after is not None and done and done[-1] >= stop_after:
            return done, state
        game.run(guide["action"])
        done.append(guide["step"])
        game.run("advance 2")
    sys.exit("guide scenario: the first guide did not end")


game = Game()
game.run("advance 2")
first, state = follow(game, stop_after=6)
gold_before = state["player"]["RoleGold"]
board_before = cars(state)
game.quit()
if first[:6] != [1, 2, 3, 4, 5, 6]:
    sys.exit(f"guide scenario: the first steps were {first}")
if board_before != [(2, 0)]:
    sys.exit(f"guide scenario: after the merge step the board holds {board_before}")

# A relaunch in the middle: the coins and the merged kart stay, the guide goes on at step 7.
game = Game()
game.run("advance 2")
state = game.run("state")
if state["player"]["RoleGold"] != gold_before or cars(state) != board_before:
    sys.exit(f"guide scenario: the relaunch reset the game: {state['player']['RoleGold']} {cars(state)}")
rest, state = follow(game)
if not rest or rest[0] != 7 or rest[-1] != 13:
    sys.exit(f"guide scenario: after the relaunch the steps were {rest}")
if state["player"]["IsFristGuideOver"] != 1:
    sys.exit("guide scenario: the first guide is not marked over")
board_after = cars(state)
game.quit()

game = Game()
game.run("advance 3")
state = game.run("state")
game.quit()
if state["guide"] is not None and state["guide"]["id"] == 10000:
    sys.exit("guide scenario: the first guide started again")
if [lvl for lvl, _ in cars(state)] != [lvl for lvl, _ in board_after]:
    sys.exit(f"guide scenario: the board was not kept: {cars(state)} vs {board_after}")
print(f"guide scenario passed (steps {first} then {rest}, board {board_after})")
