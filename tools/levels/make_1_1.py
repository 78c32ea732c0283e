#!/usr/bin/env python3
"""Draws level 1-1 from its list of stretches (tools/levels/course.py does the drawing) and
has Tiled save it as assets/levels/1-1.tmj, the file the game reads. Run from anywhere after
changing the course: python3 tools/levels/make_1_1.py (Tiled must be installed:
scripts/install-deps). Opening the .tmj in Tiled and saving it works as well; this script only
draws the first version and keeps the course readable as a list, with its bot's marks.

1-1 is the open meadow: it teaches running, jumping, throwing and sprinting, each once where
nothing can go wrong, over rolling ground that climbs to high meadows and drops to a stream's
hollow, with two forks (a plank road with richer fruit over a bare one) and a hidden egg."""
from course import T, Course, decorate, prop, run_out, write_level, x_of
import stage1
from stage1 import BUSH, FENCE, FLOWER_R, FLOWER_W, ROCK, S14_DOWN, S14_UP, S27_DOWN, S27_UP, SIGN, TUFT

MEADOW = 10  # the meadow's own ground height, tiles


def build():
    c = Course("1-1", stage1.MEADOW, follow=True)
    c.level = MEADOW
    # Running: the start, two fruit to eat on the way.
    c.deco[10] = SIGN
    c.put("Hero", "Hero", 15, col=8)
    c.hint("run", col=9)
    c.flat(14); c.fruit(); c.flat(12); c.fruit(); c.flat(8)
    # Jumping, from small to large: a gap of one tile (a hop), one of two, a step up of two.
    c.hint("jump", col=c.col - 6)
    c.jump("hop the first gap, one tile", before=0.12)
    c.pit(1); c.flat(10); c.fruit(); c.flat(6)
    c.jump("jump the gap of two tiles", before=0.12)
    c.pit(2); c.flat(10)
    c.jump("jump up the step (0.32 high)", before=0.46)
    c.step(2); c.flat(8); c.fruit(); c.flat(4)
    c.jump("jump up the second step, onto the high meadow", before=0.46)
    c.step(2); c.flat(10); c.fruit(); c.flat(6)
    # The high meadow, four tiles over the meadow: a pit of three on it, a hidden fruit.
    c.jump("jump the pit of three on the high meadow")
    c.pit(3); c.flat(8); c.fruit("HiddenFruit200"); c.flat(8)
    c.slope_tiles(S27_UP, up=True); c.flat(10); c.fruit(); c.flat(6)
    # Throwing: the hammer lies on the way down; the hero throws it at the snail below.
    c.slope_tiles(S27_DOWN, up=False); c.flat(4)
    c.put("HammerPickUp", "Hammer", 14)
    c.hint("throw", col=c.col - 2)
    c.throw("throw the hammer just picked up", before=-0.18)
    c.flat(10); c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.slope_tiles(S27_DOWN, up=False); c.flat(10); c.fruit(); c.flat(8)
    c.throw("throw at the snail that wakes as he comes near", before=3.12)
    c.throw("and again, in case the first throw missed", before=2.12)
    c.put("Snail", "Snail 1", 0); c.flat(6)
    c.slope45(up=False); c.flat(12)
    # The first fork: a plank road three tiles up with grapes, the meadow below with an apple.
    c.planks.append((c.col + 4, 22, c.level + 3))
    for k in range(3):
        c.fruit("Fruit200", dy=14 + 48, col=c.col + 9 + 6 * k)
    c.flat(14); c.fruit("Fruit50"); c.flat(16)
    c.jump("jump the gap of two after the fork", before=0.12)
    c.pit(2); c.flat(10)
    # Checkpoint 2, about a quarter of the way.
    c.checkpoint(2)
    # An egg on the way: running into it kicks it ahead and it opens where it lands; with
    # the hammer in hand it holds the flower, and a row of fruit shows the double points.
    c.flat(6); c.put("Egg", "Flower Egg", 8, [prop("theFlower", True)]); c.flat(12)
    for k in range(5):
        c.fruit("Fruit50", col=c.col + 3 * k)
    c.flat(18)
    # Sprinting, once where nothing can go wrong: a hollow six tiles wide whose floor lies
    # three tiles down, fruit on a sprinting jump's arc over it; a hero who runs drops in
    # and walks out up its far side.
    c.hint("sprint", col=c.col - 14)
    c.mark("F", 0.9, 40, "hold the throw key: sprint at the hollow")
    c.jump("sprint-jump the hollow, six tiles", before=0.1)
    top, edge = c.level, c.col
    c.step(-3); c.flat(3); c.slope45(up=True); c.slope45(up=True); c.slope45(up=True)
    for k, up in enumerate((3, 4, 3)):
        c.put("Fruit100", "", y=(top + up) * T + 6, col=edge + 1 + 2 * k)
    c.flat(16)
    # Up the hills: a pit of four on a rise to a lower bank, 45-degree slopes down into the stream's hollow.
    c.slope_tiles(S27_UP, up=True); c.flat(2); c.slope_tiles(S27_UP, up=True); c.flat(10); c.fruit(); c.flat(4)
    c.jump("jump the pit of four on the hill, down to its lower bank", before=0.1)
    c.pit(4); c.step(-2); c.flat(12)
    c.slope45(up=False); c.slope45(up=False); c.slope45(up=False)
    c.flat(16)
    # The springboard: a wall five tiles high (0.8, above a running jump) with the board at
    # its foot; the hero jumps onto the board (or falls onto it off the wall) and is thrown up.
    c.flat(8); c.put("Springboard", "Springboard", 11, col=c.col - 1 - 5 / T)  # its right edge at the wall
    c.jump("jump onto the springboard at the foot of the wall", before=0.59)
    c.jump("again, in case he stopped short against the board", before=0.29)
    c.step(5); c.flat(18)
    # A hidden egg off the way: a rock ledge three tiles over the meadow holds an egg with
    # milk, for a hero who jumps up onto it; the way runs on under it.
    c.ceiling(6, 3, thick=1, col=c.col + 4)
    c.put("Egg", "Milk Egg", 8 + 64, [prop("bottle", True)], col=c.col + 7)
    c.flat(18)
    # Down again in drops of three, each landing in view before the edge.
    c.step(-3); c.flat(10); c.step(-3); c.flat(18)
    # Checkpoint 3, half way.
    c.checkpoint(3)
    c.flat(12)
    # The second fork, and hunger: the meadow's way runs on for a long while without fruit
    # (the meter runs down), a bat swoops over it; the planks above carry fruit all along,
    # for a hero who jumps up through them and keeps his feet on a narrow road.
    c.planks.append((c.col + 4, 12, c.level + 3))
    c.planks.append((c.col + 20, 10, c.level + 4))
    c.planks.append((c.col + 34, 12, c.level + 3))
    for k, (col, lv) in enumerate([(8, 3), (12, 3), (24, 4), (28, 4), (38, 3), (42, 3)]):
        c.fruit("Fruit100", dy=14 + lv * T, col=c.col + col)
    c.flat(24)
    c.throw("throw at the bat as it lands and hops towards him", before=2.9)
    c.throw("and again, in case the first throw missed", before=2.3)
    c.put("Bat", "Bat 1", 70); c.flat(24)
    c.jump("jump the pit of three in the stretch without fruit")
    c.pit(3); c.flat(8); c.fruit(); c.flat(6)
    c.jump("jump the gap of one", before=0.12)
    c.pit(1); c.flat(12)
    c.slope_tiles(S14_UP, up=True); c.flat(12); c.slope_tiles(S14_UP, up=True); c.flat(14)
    c.jump("jump the pit of two on the rise")
    c.pit(2); c.flat(16); c.slope_tiles(S14_DOWN, up=False); c.flat(10)
    c.flat(6); c.put("Milk", "Milk", 8); c.flat(12)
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
    # The sprint, tested: a pit of six tiles, too wide for a running jump; its hint again, for a
    # hero who has forgotten.
    c.hint("sprint", col=c.col - 14, name="Hint Sprint Again")
    c.mark("F", 0.9, 40, "hold the throw key: sprint at the wide pit")
    c.jump("sprint-jump the pit of six", before=0.1)
    c.pit(6); c.flat(12); c.fruit("Fruit200"); c.flat(12); c.fruit(); c.flat(8)
    # The bat and the pig together: one walks, one swoops; two throws, or two jumps.
    c.flat(10)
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
    decorate(c, [(x, [FLOWER_W, TUFT, BUSH, FLOWER_R, ROCK, FLOWER_W, TUFT][x % 7]) for x in range(17, c.col, 19)])
    return c


if __name__ == "__main__":
    write_level(build())
