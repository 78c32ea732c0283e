#!/usr/bin/env python3
"""Draws level 1-1 from its list of stretches (tools/levels/course.py does the drawing) and
has Tiled save it as assets/levels/1-1.tmj, the file the game reads. Run from anywhere after
changing the course: python3 tools/levels/make_1_1.py (Tiled must be installed:
scripts/install-deps). Opening the .tmj in Tiled and saving it works as well; this script only
draws the first version and keeps the course readable as a list, with its bot's marks."""
from course import T, Course, decorate, prop, run_out, write_level, x_of
import stage1
from stage1 import BUSH, FENCE, FLOWER_R, FLOWER_W, ROCK, S14_DOWN, S14_UP, S27_DOWN, S27_UP, SIGN, TUFT


def build():
    c = Course("1-1", stage1.STAGE)
    # Running: the start, two fruit to eat on the way.
    c.deco[10] = SIGN
    c.put("Hero", "Hero", 15, col=8)
    c.flat(12); c.fruit(); c.flat(12); c.fruit(); c.flat(8)
    # Jumping: a pit of three tiles, then a step up two tiles (0.32).
    c.jump("jump the first pit", before=0.12)
    c.pit(3); c.flat(10); c.fruit(); c.flat(6)
    c.jump("jump up the step (0.32 high)", before=0.46)
    c.step(2); c.flat(8); c.fruit(); c.flat(8)
    # Slopes: down at 27 degrees, flat, up at 14 degrees, a hidden fruit on the top.
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.flat(6)
    # Throwing: the hammer lies on the way; the hero throws it over the next stretch.
    c.put("HammerPickUp", "Hammer", 14)
    c.throw("throw the hammer just picked up", before=-0.18)
    c.throw("and again", before=-1.68)
    c.flat(10); c.fruit(); c.flat(10)
    c.slope_tiles(S14_UP, up=True); c.flat(6); c.fruit("HiddenFruit200"); c.flat(6)
    c.slope45(up=False); c.flat(10); c.fruit(); c.flat(10)
    c.flat(14); c.fruit(); c.flat(4)
    c.throw("throw at the snail that wakes as he comes near", before=3.12)
    c.throw("and again, in case the first throw missed", before=2.12)
    c.put("Snail", "Snail 1", 0); c.flat(6)
    # Another pit and a long flat with fruit.
    c.jump("jump the pit after the snail")
    c.pit(3); c.flat(12); c.fruit(); c.flat(12); c.fruit(); c.flat(6)
    # Checkpoint 2, about a quarter of the way.
    c.checkpoint(2)
    # An egg on the way: running into it kicks it ahead and it opens where it lands; with
    # the hammer in hand it holds the flower, and a row of fruit shows the double points.
    c.flat(6); c.put("Egg", "Flower Egg", 8, [prop("theFlower", True)]); c.flat(12)
    for k in range(6):
        c.fruit(col=c.col + 3 * k)
    c.flat(20)
    # Up a hill and over a pit on its top, down by 45 degrees.
    c.flat(10); c.fruit(); c.flat(4)
    c.slope_tiles(S27_UP, up=True); c.flat(2); c.slope_tiles(S27_UP, up=True); c.flat(8); c.fruit(); c.flat(4)
    c.jump("jump the pit on the hill")
    c.pit(3); c.flat(8); c.fruit("HiddenFruit100"); c.flat(4); c.slope45(up=False); c.slope45(up=False)
    c.flat(10); c.fruit(); c.flat(6)
    # The springboard: a wall five tiles high (0.8, above a running jump) with the board at
    # its foot; the hero jumps onto the board (or falls onto it off the wall) and is thrown up.
    c.flat(8); c.put("Springboard", "Springboard", 11, col=c.col - 1 - 5 / T)  # its right edge at the wall
    c.jump("jump onto the springboard at the foot of the wall", before=0.59)
    c.jump("again, in case he stopped short against the board", before=0.29)
    c.step(5); c.flat(10); c.fruit(); c.flat(6)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.slope_tiles(S27_DOWN, up=False); c.slope45(up=False); c.slope45(up=False)
    c.flat(10); c.fruit(); c.flat(8)
    # Checkpoint 3, half way.
    c.checkpoint(3)
    c.flat(12)
    # One-way planks: jumped through from below, stood on, with fruit along them.
    c.planks.append((c.col + 4, 12, c.level + 2))
    c.jump("jump up through the one-way plank", before=0.17, held=12, x=x_of(c.col + 4))
    for k in range(3):
        c.fruit(dy=14 + 32, col=c.col + 7 + 3 * k)
    c.flat(24); c.fruit(); c.flat(8)
    # A gentle hill with a hidden fruit on its top.
    c.slope_tiles(S14_UP, up=True); c.flat(8); c.fruit("HiddenFruit200"); c.flat(8)
    c.slope_tiles(S14_DOWN, up=False); c.flat(10); c.fruit(); c.flat(10)
    c.jump("jump the pit after the gentle hill")
    c.pit(3); c.flat(10); c.fruit(); c.flat(8)
    c.slope_tiles(S27_UP, up=True); c.flat(4); c.slope_tiles(S27_UP, up=True); c.flat(10)
    c.fruit("HiddenFruit100"); c.flat(10); c.slope45(up=False); c.slope45(up=False)
    c.flat(14); c.fruit(); c.flat(10)
    # A long stretch without fruit, the meter running down; a bat hovers over it and swoops
    # down when it comes into view, then hops along the ground towards the hero. The milk at
    # the end of the stretch fills the meter again.
    c.flat(20)
    c.throw("throw at the bat as it lands and hops towards him", before=2.9)
    c.throw("and again, in case the first throw missed", before=2.3)
    c.put("Bat", "Bat 1", 70); c.flat(30)
    c.jump("jump the pit in the stretch without fruit")
    c.pit(3); c.flat(24)
    c.put("Milk", "Milk", 8); c.flat(12)
    # Checkpoint 4, three quarters of the way.
    c.checkpoint(4)
    c.flat(12); c.fruit(); c.flat(6)
    c.throw("throw at the pig that wakes and walks to meet him", before=3.48)
    c.throw("and again, in case the first throw missed", before=2.68)
    c.put("Pig", "Pig 1", 0); c.flat(4)
    c.jump("jump the pit after the pig")
    c.pit(3); c.flat(8)
    c.jump("jump up the step after the pit", before=0.43)
    c.step(2); c.flat(10); c.fruit(); c.flat(8)
    c.jump("jump the pit before the last flat")
    c.pit(3); c.flat(12); c.fruit(); c.flat(12); c.fruit(); c.flat(8)
    # The bat and the pig together: one walks, one swoops; two throws, or two jumps.
    c.flat(16)
    c.throw("throw at the pig", before=3.3)
    c.throw("throw at the bat behind it while it is still far", before=3.5, x=x_of(c.col + 12))
    c.throw("and again", before=2.9, x=x_of(c.col + 12))
    c.put("Pig", "Pig 2", 0); c.flat(12); c.put("Bat", "Bat 2", 60); c.flat(20); c.fruit(); c.flat(12)
    # The first moving platform: it shuttles over a pit too wide to jump. Step on when it is
    # at the near bank, stand still on it, step off at the far one.
    c.flat(10)
    c.wait_for(480, "wait on the bank for the platform to come", before=0.2)
    c.wait_for(480, "stand still on the platform until it reaches the far bank", before=-0.3)
    c.platform("MovingPlatform", "Platform 1", c.col + 1, c.level * T - 5, [(0, 0), (128, 0)])
    c.pit(11); c.flat(10); c.fruit(); c.flat(10)
    c.slope_tiles(S14_DOWN, up=False); c.slope_tiles(S14_DOWN, up=False)
    c.flat(12); c.fruit(); c.flat(12); c.fruit("Fruit200"); c.flat(14)
    # The exit: checkpoint number 0, where level 1-2 starts.
    c.put("Exit", "Exit", 0, [prop("checkPointNo", 0)])
    run_out(c)
    decorate(c, [(20, FLOWER_W), (27, TUFT), (44, BUSH), (70, FLOWER_R), (96, ROCK),
                 (140, TUFT), (160, FLOWER_W), (205, BUSH), (250, FLOWER_R), (290, FENCE),
                 (291, FENCE), (330, TUFT), (380, BUSH), (420, FLOWER_W), (470, ROCK),
                 (520, TUFT), (560, BUSH), (600, FLOWER_R), (640, ROCK), (690, FLOWER_W),
                 (730, TUFT), (770, BUSH)])
    return c


if __name__ == "__main__":
    write_level(build())
