#!/usr/bin/env python3
"""Draws level 5-4, the crater, as a Tiled map from a list of stretches (tools/levels/course.py,
in stage 5's tiles: tools/levels/stage5.py) and has Tiled export it to assets/levels/5-4.tmj;
the marks along the way are its bot's (tools/levels/write_bot.py 5-4). Run after changing the
course: python3 tools/levels/make_5_4.py.

5-4 tests fire hard before the boss: flames on narrow ground between lava pits, a sprint over
a wide pit, slabs bobbing over a lake with a lava blob below them, a rising slab up a cliff with
a flame at its top, the passage of basalt blocks with a boulder on its roof, snakes and bats;
then the crater's arena, where the golem of basalt spits gobs of lava. Beating him ends the
stage: the slab at the foot of the crater's far wall lifts the hero over it, and the record moves
to stage 6."""
from course import H, T, Course, prop, write_level, x_of
import stage5
from stage3 import hidden_egg
from stage5 import (S14_DOWN, S27_DOWN, bat, blob_pit, bobbers, dress, flame, jump_pit, lava_pit, shaft, snake_ledge,
                    start)


def build():
    c = Course("5-4", stage5.STAGE)
    stage5.frame(c)
    start(c)
    # Narrow ground between pits, flames on it.
    jump_pit(c, 3, "jump the three-tile pit")
    c.flat(6)
    flame(c, "Fire 1", "jump the flame on the narrow ground")
    c.flat(7)
    jump_pit(c, 4, "jump the four-tile pit")
    c.flat(6)
    flame(c, "Fire 2", "jump the second flame")
    c.flat(7)
    jump_pit(c, 2, "hop the two-tile pit")
    c.flat(14); c.fruit(); c.flat(6)
    # A sprint over a five-tile pit.
    c.mark("F", 0.9, 50, "sprint (hold F) to the five-tile pit")
    c.jump("sprint-jump the five-tile pit", before=0.14)
    lava_pit(c, 5)
    c.flat(22)
    # Checkpoint 2.
    c.checkpoint(2)
    c.put("Hammer", "Hammer 2", 14, col=c.col + 6)
    c.flat(16)
    # Slabs bob over a lava lake.
    bobbers(c, "Bobber", 3, "lake")
    c.flat(14); c.fruit(); c.flat(6)
    # A snake on a ledge.
    snake_ledge(c, "Snake 1")
    c.flat(16); c.fruit("Fruit200"); c.flat(8)
    flame(c, "Fire 3", "jump the flame on the ledge")
    c.flat(12)
    c.slope_tiles(S27_DOWN, up=False)
    c.flat(4)
    c.step(-2)
    c.flat(10)
    # Checkpoint 3.
    c.checkpoint(3)
    c.put("Hammer", "Hammer 3", 14, col=c.col + 6)
    # The second choice: a hidden egg of milk off the way, shown to a player who jumps from the
    # ground just past the hammer (the bot walks on by).
    hidden_egg(c, "Hidden Egg", c.col + 13)
    c.flat(18)
    # The lava shaft up a cliff, a flame a few steps beyond its top.
    shaft(c, "Shaft 1")
    c.flat(10)
    flame(c, "Fire 4", "jump the flame on the cliff")
    c.flat(10); c.fruit("Fruit200"); c.flat(8)
    bat(c, "Bat 1")
    c.flat(30)
    c.slope_tiles(S14_DOWN, up=False); c.slope_tiles(S14_DOWN, up=False)
    c.flat(8)
    c.step(-5)
    c.flat(10)
    # The crater's rim: a lava blob, a boulder rolling down at the hero, pits of every width
    # with flames between, a last lake of slabs and a last shaft, all a ledge up.
    c.flat(6)
    c.jump("jump up onto the rim (three tiles)", before=0.5)
    c.step(3)
    c.flat(8)
    blob_pit(c, "Blob 1")
    c.flat(12); c.fruit("Fruit200"); c.flat(8)
    # The boulder starts when the view's right edge (3.6 ahead of him) reaches it and meets
    # him about 1.5 short of where it lay.
    c.put("Boulder", "Boulder 1", 10, col=c.col + 40)
    c.jump("jump the boulder rolling at him", before=1.95, x=x_of(c.col + 40))
    c.flat(46); c.fruit("Fruit200"); c.flat(6)
    jump_pit(c, 2, "hop the two-tile pit")
    c.flat(5)
    flame(c, "Fire 5", "jump the flame between the pits")
    c.flat(6)
    jump_pit(c, 3, "jump the three-tile pit")
    c.flat(5)
    flame(c, "Fire 6", "jump the flame after it")
    c.flat(6)
    jump_pit(c, 4, "jump the four-tile pit")
    c.flat(6); c.fruit("Fruit200"); c.flat(6); c.fruit("Fruit200"); c.flat(8)
    bobbers(c, "Bobber B", 3, "last lake")
    c.flat(12); c.fruit("Fruit200"); c.flat(8)
    shaft(c, "Shaft 2")
    c.flat(10); c.fruit("Fruit200"); c.flat(8)
    bat(c, "Bat 2")
    c.flat(30)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.flat(6)
    c.step(-8)
    c.flat(12)
    # Checkpoint 4, before the arena: an egg for a weapon, fruit to rest on.
    c.checkpoint(4)
    c.put("Hammer", "Hammer 4", 14, col=c.col + 5)
    c.run(16, first=8)
    c.put("Egg", "Weapon Egg", 8, [prop("projectile", True)])
    c.run(30, first=10, every=10)
    # The arena, the crater's floor: the boss theme starts where the hero walks in, a screen
    # and a half before the boss, which waits in front of a wall too high to jump and shows
    # itself once the view has reached it.
    c.put("BossThemeManager", "BossThemeManager", 0, [prop("soundManager", "SoundManager")])
    c.run(44, first=10, every=16)
    floor = c.level
    lift = c.col
    lava_pit(c, 3, depth=4)  # the lift's slab lies over it level with the floor
    wall = c.col
    boss = wall - 0.15 * 100 / T - 0.5  # its place 0.15 left of the wall's face
    c.put("VolcanoBoss", "BossBody", col=boss, y=floor * T + 17,
          props=[prop("camera", "Main Camera"), ("platform", "Boss Lift", "object")])
    c.platform("MovingSlab", "Boss Lift", lift + 1, floor * T - 5, [(0, 0), (0, 122)],
               [prop("onTouchMovement", True), prop("speed", 0.6), prop("waitTime", 3.0)])
    at = x_of(wall) - 0.15 - 1.1
    c.wait_for(360, "wait well short of the boss, once it shows, for its first gob of lava to pass",
               before=0, x=x_of(wall) - 0.15 - 3.0, until=at)
    c.mark("-D", 0, 1500, "stop some 1.1 left of the boss, which comes out and walks at him", x=at)
    for k in range(36):
        c.throw(f"throw at its head ({k + 1})", before=0, x=at)
        c.mark("wait", 0, 18, "", x=at)
    c.step(7)
    # Beyond the wall the hero walks on until the tally comes, 7 s after the level is cleared.
    c.flat(80)
    c.step(H - c.level)
    c.flat(2)
    dress(c)
    return c


if __name__ == "__main__":
    write_level(build())
