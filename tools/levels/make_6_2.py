#!/usr/bin/env python3
"""Draws level 6-2 of the crystal caves as a Tiled map from a list of stretches
(tools/levels/course.py, in stage 6's tiles: tools/levels/stage6.py) and has Tiled export it
to assets/levels/6-2.tmj; the marks along the way are its bot's (tools/levels/write_bot.py
6-2). Run after changing the course: python3 tools/levels/make_6_2.py.

6-2 brings the older ideas under the rock two at a time: crystal shards falling behind a
running hero, then one under a low roof that must be outrun; the swordfish's pool; a boulder
rolling through a tunnel; a shuttle over a wide pool; a lift up a shaft with the floor
still below it; a frozen floor ending at a pit; a high road of boards over a gallery. Its
fruit is sparse at the start, so the meter falls before the pools refill it."""
from course import prop, run_out, write_level, x_of
from stage2 import spider_hill
from stage6 import S27_DOWN, dress, frog, gallery, ice_zone, mouth, roof, shaft_lift, shard, shuttle, swordfish_pool


def build():
    c = mouth("6-2", 30, (18, 10, 22))
    # Shards under a high roof fall behind him; a skull stands among them.
    roof(c, 50, 7, thick=8, every=7)
    for k, at in enumerate((8, 18, 44)):
        shard(c, f"Shard {k + 1}", c.col + at, 7)
    c.flat(32)
    c.jump("jump the skull among the shards", before=0.3)
    c.put("Skull", "Skull 1", 0)
    c.flat(18)
    c.jump("jump the pit", before=0.12)
    c.pit(3)
    c.flat(14)
    c.jump("hop the narrow gap", before=0.1)
    c.pit(2)
    c.flat(12); c.fruit(); c.flat(6)
    # The swordfish's pool, brim-full, the fish leaping out of it.
    swordfish_pool(c)
    c.flat(16); c.fruit("Fruit200"); c.flat(8)
    # The boulder rolls through a tunnel whose roof is high enough to jump it.
    roof(c, 44, 6, thick=10)
    c.jump("jump the boulder as it rolls up to him", before=1.96, x=x_of(c.col + 16))
    c.flat(16); c.put("Boulder", "Boulder 1", 10); c.flat(18); c.fruit(); c.flat(10)
    c.flat(6)
    c.checkpoint(2)
    c.flat(12); c.fruit(); c.flat(8)
    # A shard under a low roof falls fast enough to hit him: sprint under it.
    low = c.x
    roof(c, 24, 5, thick=12)
    c.flat(24)
    shard(c, "Shard 4", c.col - 12, 5)
    c.mark("F", 0, 90, "sprint (the throw key held) under the low shard", x=low + 0.6)
    c.flat(10); c.fruit(); c.flat(8)
    # The shuttle over a wide pool.
    shuttle(c)
    c.flat(12); c.fruit(); c.flat(10)
    c.throw("throw at the snail", before=3.0, x=x_of(c.col + 12))
    c.put("Snail", "Snail 1", 0, col=c.col + 12)
    c.flat(24)
    # A lift up a shaft beside a cliff; a hidden egg on the cliff for a hero who jumps there.
    shaft_lift(c)
    c.put("Egg", "Hidden Egg", 8, [prop("bottle", True)], col=c.col + 8)
    c.put("EggSpawn", "Hidden Egg Zone", 24, [("egg", "Hidden Egg", "object")], col=c.col + 8, size=(96, 48))
    c.flat(20); c.fruit(); c.flat(10)
    c.throw("throw at the pig", before=2.8, x=x_of(c.col + 12))
    c.put("Pig", "Pig 1", 0, col=c.col + 12)
    c.flat(20)
    for _ in range(4):
        c.slope45(up=False)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.flat(12)
    c.step(-2)
    c.flat(10); c.fruit(); c.flat(6)
    c.checkpoint(3)
    c.flat(10)
    # The frozen floor under low rock, ending at a pit.
    frozen = c.col
    roof(c, 30, 4, thick=12)
    c.flat(30); c.fruit(col=frozen + 14)
    c.flat(8)
    ice_zone(c, frozen, c.col - frozen, c.level)
    c.jump("jump the pit at the ice's end", before=0.12)
    c.pit(3)
    c.flat(10); c.fruit(); c.flat(8)
    c.jump("jump the flame", before=0.28)
    c.put("Fire", "Fire 1", 0)
    c.flat(20)
    # Up a step to boards over a gallery: the high road with grapes and a bat; the low road
    # a snake.
    gallery(c, ("Snake", "Snake 1"), 20)
    c.flat(12); c.fruit(); c.flat(8)
    c.checkpoint(4)
    c.flat(10); c.fruit(); c.flat(6)
    # A hill with a spider waiting on its thread over the top; a crow in the open cave.
    spider_hill(c, "Spider 1")
    c.flat(16)
    c.jump("hop the gap on the hilltop", before=0.1)
    c.pit(2)
    c.flat(10); c.fruit(); c.flat(4)
    c.step(-3)
    c.flat(8)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.flat(10)
    c.throw("throw at the crow", before=3.2, x=x_of(c.col + 16))
    c.put("Crow", "Crow 1", 44, col=c.col + 16)
    c.flat(30); c.fruit(); c.flat(10)
    c.mark("F", 2.2, 150, "sprint at the wide pit (hold F)")
    c.jump("and jump it at full speed", before=0.1)
    c.pit(5)
    c.flat(16); c.fruit(); c.flat(10)
    # A frog waiting on the way out: two throws, its helmet takes the first.
    frog(c, "Frog 1", 24)
    c.flat(36); c.fruit(); c.flat(14)
    c.put("Exit", "Exit", 0, [prop("checkPointNo", 0)])
    run_out(c)
    dress(c, 64, 51)
    return c


if __name__ == "__main__":
    write_level(build())
