#!/usr/bin/env python3
"""Draws level 5-1, the volcano's foot, as a Tiled map from a list of stretches
(tools/levels/course.py, in stage 5's tiles: tools/levels/stage5.py) and has Tiled export it to
assets/levels/5-1.tmj; the marks along the way are its bot's (tools/levels/write_bot.py 5-1).
Run after changing the course: python3 tools/levels/make_5_1.py.

5-1 teaches fire: a flame standing on open ground to jump, then flames on ledges and between
pits, a charred log to trip over (the fireball burns it, the hammer bounces off), and a
passage closed by basalt blocks that only a fireball opens, with a high road round it. Lava
lies in the pits (the fall-out zone below kills); the way climbs onto raised shelves of rock
and drops again, so the view goes up and down with it. The meter runs low on the long shelf
before checkpoint 3."""
from course import T, Course, prop, run_out, write_level, x_of
import stage5
from stage3 import hidden_egg
from stage5 import S14_DOWN, S14_UP, S27_DOWN, S27_UP, SIGN, dress, flame, jump_pit, lava_pit


def build(route=None):
    """The course with its main bot's marks (it holds the hammer where the way forks, and takes
    the high road); route "fireball": a hero who brings the fireball (the record of stage 5,
    level 1 with weapon 2) burns the basalt blocks and runs through the passage below."""
    c = Course("5-1", stage5.STAGE)
    stage5.frame(c)
    fireball = route == "fireball"
    if fireball:
        c.record = [5, 1, 2, 0, 0, 0, 2, 0]
    elif route:
        raise SystemExit(f"5-1 has no route {route!r}")
    c.deco[11] = SIGN
    c.put("Hero", "Hero", 15, col=8)
    # The start: the hammer on the way (gone for a hero who brings a weapon), then the first
    # flame alone on open ground, far enough ahead to be seen for two seconds: jump it.
    c.run(18, first=10)
    c.put("Hammer", "Hammer", 14, col=20)
    c.flat(14)
    flame(c, "Fire 1", "jump the first flame")
    c.flat(16); c.fruit(); c.flat(8)
    # A short hop over a lava pit, a skull standing beyond: throw at it or jump it.
    jump_pit(c, 2, "hop the first lava pit (two tiles)")
    c.flat(22)
    c.throw("throw at the skull", before=2.9)
    c.put("Skull", "Skull 1", 0)
    c.flat(18); c.fruit(); c.flat(6)
    # Up onto the first shelf of rock: a step of three tiles, flames on its top to jump.
    c.jump("jump up the step (three tiles)", before=0.5)
    c.step(3)
    c.flat(14)
    flame(c, "Fire 2", "jump the flame on the shelf")
    c.flat(10); c.fruit(); c.flat(8)
    jump_pit(c, 3, "jump the lava pit on the shelf (three tiles)", depth=5)
    c.flat(12)
    # A charred log lies across the shelf: jump it (touching it trips the hero: two units).
    c.jump("jump the charred log", before=0.34)
    c.put("CharredLog", "Log 1", 0)
    c.flat(14); c.fruit(); c.flat(6)
    c.slope_tiles(S27_DOWN, up=False)
    c.flat(4)
    c.step(-2)
    # Checkpoint 2.
    c.run(10, first=4)
    c.checkpoint(2)
    c.put("Hammer", "Hammer 2", 14, col=c.col + 6)
    # The second choice: a hidden egg of milk off the way past the hammer, shown to a player who
    # jumps from the ground there (the bots walk on by).
    hidden_egg(c, "Hidden Egg", c.col + 16)
    c.flat(40); c.fruit(); c.flat(8)
    # A frog that never jumps sits by a flame: throw at it twice (its helmet takes the first).
    c.throw("throw at the frog that sits still", before=3.0)
    c.throw("and again, close in", before=1.6)
    c.put("Frog", "Frog 1", 0, [prop("canJump", False)])
    c.flat(10)
    flame(c, "Fire 3", "jump the flame after the frog")
    c.flat(14)
    # Pits of every size: a running jump of four tiles, a hop of two, a sprint over five.
    jump_pit(c, 4, "jump the four-tile lava pit")
    c.flat(10); c.fruit(); c.flat(6)
    jump_pit(c, 2, "hop the two-tile pit")
    c.flat(16)
    c.mark("F", 0.9, 50, "sprint (hold F) to the five-tile pit")
    c.jump("sprint-jump the five-tile pit", before=0.14)
    lava_pit(c, 5)
    c.flat(14); c.fruit("Fruit200"); c.flat(6)
    # The fork: a passage under a roof of rock is closed by basalt blocks a fireball burns
    # through; over the roof runs the high road, with a flame and a bat. The bot takes the
    # high road (it may hold only the hammer).
    c.flat(10)
    fork = c.col + 4  # the roof's first column
    roof = (c.level + 3) * T  # the high road's surface, pixels above the map's bottom
    if fireball:
        c.throw("throw the fireball at the basalt blocks in the passage", before=1.1, x=x_of(fork + 3))
    else:
        c.jump("jump up onto the roof of the passage: the high road", before=0.5, x=x_of(fork))
    c.ceilings.append((fork, 32, c.level + 2, 1))
    c.put("BasaltBlock", "Block 1", 0, col=fork + 3)
    c.put("Fruit200", "", 14, col=fork + 16)
    c.put("Fruit100", "", 14, col=fork + 24)
    c.put("Fire", "Fire 4", col=fork + 14, y=roof)
    if not fireball:
        c.jump("jump the flame on the high road", before=0.36, x=x_of(fork + 14))
    c.put("Fruit100", "", col=fork + 21, y=roof + 14)
    c.put("Bat", "Bat 1", col=fork + 40, y=roof + 40)
    c.throw("throw at the bat as it swoops", before=3.0, x=x_of(fork + 40))
    c.throw("and again", before=2.2, x=x_of(fork + 40))
    c.flat(4 + 32 + 16)
    # An egg: with a hammer in hand it holds the fireball.
    c.put("Egg", "Weapon Egg", 8, [prop("projectile", True)])
    c.flat(12)
    # Checkpoint 3, half way.
    c.checkpoint(3)
    c.put("Hammer", "Hammer 3", 14, col=c.col + 6)
    c.flat(16)
    # A snake on a raised shelf spits its wavy shot: throw at it before it spits, or jump the
    # shot. Then the long shelf without fruit, the meter running low.
    c.flat(8)
    c.jump("jump up the step (three tiles)", before=0.5)
    c.step(3)
    c.throw("throw at the snake once up", before=3.0, x=x_of(c.col + 26))
    c.throw("and again", before=2.2, x=x_of(c.col + 26))
    c.flat(26)
    c.put("Snake", "Snake 1", 0)
    c.flat(16)
    flame(c, "Fire 5", "jump the flame on the long shelf")
    c.flat(20)
    jump_pit(c, 3, "jump the three-tile pit on the shelf", depth=4)
    c.flat(24)
    c.slope_tiles(S14_UP, up=True)
    c.flat(18)
    c.jump("jump the charred log", before=0.34)
    c.put("CharredLog", "Log 2", 0)
    c.flat(20)
    c.put("Milk", "Milk", 8)
    c.flat(10)
    c.slope_tiles(S14_DOWN, up=False)
    c.flat(6)
    c.step(-3)
    c.run(12, first=6)
    # Checkpoint 4.
    c.checkpoint(4)
    c.put("Hammer", "Hammer 4", 14, col=c.col + 6)
    c.flat(18)
    # A boulder rolls down at the hero: jump it as it comes.
    c.put("Boulder", "Boulder 1", 10, col=c.col + 40)
    c.jump("jump the boulder rolling at him", before=0.45, x=x_of(c.col + 14))
    c.flat(30); c.fruit(); c.flat(6)
    # Flames between two pits, a skull on the far side.
    jump_pit(c, 3, "jump the three-tile pit")
    c.flat(6)
    flame(c, "Fire 6", "jump the flame between the pits")
    c.flat(8)
    jump_pit(c, 4, "jump the four-tile pit")
    c.flat(10)
    c.throw("throw at the skull", before=2.9, x=x_of(c.col + 12))
    c.put("Skull", "Skull 2", 0, col=c.col + 12)
    c.flat(20); c.fruit(); c.flat(6)
    # Up and over a last ridge, down to the exit.
    c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True)
    c.flat(16); c.fruit(); c.flat(6)
    flame(c, "Fire 7", "jump the last flame on the ridge")
    c.flat(12)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.flat(16); c.fruit(); c.flat(10)
    # The exit: checkpoint number 0, where level 5-2 starts.
    c.put("Exit", "Exit", 0, [prop("checkPointNo", 0)])
    run_out(c)
    dress(c)
    return c


if __name__ == "__main__":
    write_level(build())
