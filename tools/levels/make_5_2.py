#!/usr/bin/env python3
"""Draws level 5-2, the lava fields, as a Tiled map from a list of stretches
(tools/levels/course.py, in stage 5's tiles: tools/levels/stage5.py) and has Tiled export it to
assets/levels/5-2.tmj; the marks along the way are its bot's (tools/levels/write_bot.py 5-2, and
tools/levels/write_bot.py 5-2 --checkpoint 4 for the title's shortcut, which starts the
level at checkpoint 4 with no weapon). Run after changing the course:
python3 tools/levels/make_5_2.py.

5-2 puts fire over lava: slabs of basalt bobbing over a lava lake, a lava blob bouncing out of a
pit, platforms rising out of a lava shaft up a cliff too high to jump, flames on the ledges
between, with a snake, a frog that jumps after the hero once he has passed it and
a skull in a crust of basalt (two hits); a passage closed by basalt blocks again, the fireball's short way."""
from course import Course, prop, run_out, write_level, x_of
import stage5
from stage5 import (S14_DOWN, S27_DOWN, bat, blob_pit, blocked_passage, bobbers, dress, fire, flame, jump_pit,
                    shaft, snake_ledge, start)

def build():
    c = Course("5-2", stage5.STAGE)
    stage5.frame(c)
    # The start: the hammer on the way, a flame and a charred log to warm up.
    start(c, flat=16)
    flame(c, "Fire 1", "jump the first flame")
    c.flat(14); c.fruit(); c.flat(6)
    c.jump("jump the charred log", before=0.34)
    c.put("CharredLog", "Log 1", 0)
    c.flat(18)
    # Slabs bob over a lava lake: hop from one to the next.
    bobbers(c, "Bobber", 3, "first lake", every=3)
    c.flat(14); c.fruit("Fruit200"); c.flat(10)
    # A skull that jumps straight up when hit, then a lava blob bouncing out of its pit: wait
    # for it to drop, then jump; or hit it twice (its crust takes the first).
    c.throw("throw at the skull", before=2.9, x=x_of(c.col + 12))
    c.put("Skull", "Skull 1", 0, [prop("deathJumpOnlyY", True)], col=c.col + 12)
    c.flat(24)
    blob_pit(c, "Blob 1")
    c.flat(12); c.fruit(); c.flat(6)
    # Checkpoint 2.
    c.checkpoint(2)
    c.put("Hammer", "Hammer 2", 14, col=c.col + 6)
    c.flat(18)
    # A snake on a raised ledge: hit it before it spits, or jump its wavy shot.
    snake_ledge(c, "Snake 1")
    c.flat(14); c.fruit(); c.flat(8)
    flame(c, "Fire 2", "jump the flame on the ledge")
    c.flat(12)
    jump_pit(c, 3, "jump the lava pit on the ledge (three tiles)", depth=5)
    c.flat(10)
    c.slope_tiles(S27_DOWN, up=False)
    c.flat(4)
    c.step(-2)
    c.flat(14); c.fruit(); c.flat(6)
    # The lava shaft: platforms rise out of the lava up a cliff seven tiles high. Step onto one
    # as it comes level with the bank and let it carry you up; walk off at the top.
    c.flat(6)
    shaft(c, "Shaft 1")
    c.flat(14); c.fruit("Fruit200"); c.flat(8)
    # Down the far side by gentle slopes, a bat swooping.
    bat(c, "Bat 1", [prop("reverseLocalScale", True)])
    c.flat(30)
    c.slope_tiles(S14_DOWN, up=False); c.slope_tiles(S14_DOWN, up=False)
    c.flat(8)
    c.step(-5)
    # Checkpoint 3, half way.
    c.run(12, first=6)
    c.checkpoint(3)
    c.put("Hammer", "Hammer 3", 14, col=c.col + 6)
    c.flat(20)
    # The fork: basalt blocks close a low passage; the high road runs over its roof, with a
    # flame, and a frog that jumps after the hero once he has passed it.
    fork, roof = blocked_passage(c)
    c.put("Fruit200", "", 14, col=fork + 14)
    c.put("Fruit200", "", 14, col=fork + 26)
    fire(c, "Fire 3", col=fork + 8, y=roof)
    c.jump("jump the flame on the high road", before=0.36, x=x_of(fork + 8))
    # The frog lets the hero come and jumps after him once he has passed: hit it twice first
    # (its helmet takes the first).
    c.put("Frog", "Frog 1", col=fork + 30, y=roof, props=[prop("reverseFrog", True)])
    c.throw("throw at the frog that waits on the roof", before=3.0, x=x_of(fork + 30))
    c.throw("and again: its helmet took the first", before=2.2, x=x_of(fork + 30))
    c.put("Fruit100", "", col=fork + 34, y=roof + 14)
    c.flat(4 + 36 + 14)
    # A second lake of bobbing slabs.
    bobbers(c, "Bobber B", 3, "second lake", every=3)
    c.flat(16); c.fruit(); c.flat(8)
    jump_pit(c, 3, "jump the three-tile pit")
    c.flat(8)
    flame(c, "Fire 4", "jump the flame after it")
    c.flat(16)
    # Checkpoint 4, the title's shortcut: the hammer lies a few steps on.
    c.checkpoint(4)
    c.put("Hammer", "Hammer 4", 14, col=c.col + 5)
    c.put("Fruit200", "", 14, col=c.col + 11)
    c.flat(16)
    # A boulder rolls at the hero between two flames.
    c.put("Boulder", "Boulder 1", 10, col=c.col + 44)
    c.jump("jump the boulder rolling at him", before=0.45, x=x_of(c.col + 16))
    c.flat(30); c.fruit(); c.flat(6)
    # The lava shaft again, a skull standing on the cliff.
    shaft(c, "Shaft 2", "wait at the shaft for a rising slab")
    c.throw("throw at the skull on the cliff: its crust takes the first hit", before=2.9, x=x_of(c.col + 20))
    c.throw("and again", before=1.9, x=x_of(c.col + 20))
    c.flat(20)
    c.put("Skull", "Skull 2", 0, [prop("hasShell", True)])
    c.flat(12); c.fruit("Fruit200"); c.flat(8)
    flame(c, "Fire 5", "jump the flame on the cliff")
    c.flat(12)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.flat(6)
    c.step(-5)
    c.flat(16); c.fruit("Fruit200"); c.flat(10)
    # Up a last ledge: a lava blob, then flames between pits of two and four tiles.
    c.flat(6)
    c.jump("jump up the last ledge (three tiles)", before=0.5)
    c.step(3)
    c.flat(10)
    blob_pit(c, "Blob 2")
    c.flat(12); c.fruit("Fruit200"); c.flat(8)
    jump_pit(c, 2, "hop the two-tile pit")
    c.flat(6)
    flame(c, "Fire 6", "jump the flame between the pits")
    c.flat(7)
    jump_pit(c, 4, "jump the four-tile pit")
    c.flat(14); c.fruit(); c.flat(6)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.flat(4)
    c.step(-1)
    c.flat(6)
    # An egg: with a weapon in hand it holds the milk (the meter full again).
    c.put("Egg", "Milk Egg", 8, [prop("bottle", True)])
    c.flat(20)
    # The exit: checkpoint number 0, where level 5-3 starts.
    c.put("Exit", "Exit", 0, [prop("checkPointNo", 0)])
    run_out(c)
    dress(c)
    return c


if __name__ == "__main__":
    write_level(build())
