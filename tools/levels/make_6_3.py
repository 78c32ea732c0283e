#!/usr/bin/env python3
"""Draws level 6-3 of the crystal caves as a Tiled map from a list of stretches
(tools/levels/course.py, in stage 6's tiles: tools/levels/stage6.py) and has Tiled export it
to assets/levels/6-3.tmj; the marks along the way are its bot's (tools/levels/write_bot.py
6-3, and for the title's shortcut, which starts at checkpoint 4 with no weapon,
tools/levels/write_bot.py 6-3 --checkpoint 4).

6-3 combines what the earlier stages taught under the caves' low roofs: crystal shards that
fall from the rock, a lift in a shaft up a cliff too high to jump, a shuttle over a pool, a
frozen floor with a flame on it, the coyote chasing through a tunnel, snakes and octopuses.
Two ways twice: timber boards over a gallery with the better fruit, and a high ledge over the
tunnel. The title's "6-3" starts at checkpoint 4, a hammer lying a few steps on."""
from course import T, prop, run_out, write_level, x_of
from stage2 import spider
from stage6 import S27_DOWN, dress, frog, gallery, ice_zone, mouth, on, roof, shaft_lift, shard, shuttle


def build():
    c = mouth("6-3", 36, (20, 12, 26))
    # Crystal shards under a high roof fall behind a running hero.
    roof(c, 40, 7, thick=8, every=7)
    for k in range(2):
        shard(c, f"Shard {k + 1}", c.col + 10 + 16 * k, 7)
    c.flat(40)
    c.throw("throw at the snake, which spits as it comes into view", before=2.86, x=x_of(c.col + 10))
    c.jump("jump its wavy shot", before=1.86, x=x_of(c.col + 10))
    c.put("Snake", "Snake 1", 0, col=c.col + 10)
    c.flat(32)
    # A low roof, a crack hopped under it, and a shard under the low rock, which falls fast
    # enough to hit him: sprint under it.
    low = c.x
    roof(c, 30, 5, thick=12)
    c.flat(8)
    c.jump("hop the crack under the low roof", before=0.06, held=6)
    c.pit(1)
    c.flat(21)
    shard(c, "Shard 3", c.col - 8, 5)
    c.mark("F", 0, 90, "sprint (the throw key held) under the low shard", x=low + 1.9)
    c.flat(10); c.fruit(); c.flat(10)
    c.jump("jump the pit", before=0.12)
    c.pit(3)
    c.flat(6); c.fruit(); c.flat(8)
    # The shuttle over a pool: stop at the edge, step on, stand, step off.
    shuttle(c)
    c.flat(8); c.fruit("Fruit200"); c.flat(8); c.fruit(); c.flat(8)
    c.checkpoint(2)
    c.flat(12)
    c.throw("throw at the pig", before=2.8, x=x_of(c.col + 12))
    c.put("Pig", "Pig 1", 0, col=c.col + 12)
    c.flat(14); c.fruit(); c.flat(12); c.fruit(); c.flat(8)
    # The lift in its shaft: a slot as wide as the lift at the foot of a cliff eight tiles
    # high, rock over the way before it; wait for the lift to come down, ride it up.
    roof(c, 16, 5, thick=10)
    c.flat(16)
    shaft_lift(c)
    c.flat(10); c.fruit("Fruit200"); c.flat(10)
    c.put("Egg", "Fireball Egg", 8, [prop("projectile", True)])
    c.flat(20)
    c.jump("jump the pit on the cliff", before=0.12)
    c.pit(3)
    c.flat(12); c.fruit(); c.flat(6)
    # Down the far side on slopes to the octopus's pool.
    for _ in range(4):
        c.slope45(up=False)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.flat(14)
    c.jump("jump the octopus as it comes down", before=0.28, x=x_of(c.col + 1))
    c.put("Octopus", "Octopus 1", 0, [prop("yForce", 100.0)], col=c.col + 1)
    c.flat(20); c.fruit(); c.flat(10)
    c.step(-2)
    c.flat(10)
    c.checkpoint(3)
    c.flat(10)
    # The frozen floor under low rock, a flame standing on it where the roof opens.
    frozen = c.col
    roof(c, 20, 4, thick=12)
    c.flat(20); c.fruit(col=frozen + 10)
    c.flat(8)
    c.jump("jump the flame on the ice", before=0.28)
    c.put("Fire", "Fire 1", 0)
    c.flat(10)
    roof(c, 20, 4, thick=12)
    c.flat(20)
    ice_zone(c, frozen, c.col - frozen, c.level)
    c.flat(6); c.fruit(); c.flat(6)
    c.mark("F", 2.2, 150, "sprint at the wide pit (hold F)")
    c.jump("and jump it at full speed", before=0.1)
    c.pit(5)
    c.flat(12)
    # Boards over a gallery: the high road, a bat over it and the better fruit; the low road
    # a skull.
    gallery(c, ("Skull", "Skull 1"), 16)
    c.flat(12); c.fruit(); c.flat(8)
    c.checkpoint(4)
    # A hammer for a hero who starts here without a weapon (gone for one who holds one).
    c.put("Hammer", "Hammer 2", 14, col=c.col + 4)
    c.flat(14)
    # The tunnel: the coyote comes from behind once the hero runs over its sensor; the roof
    # is high enough for the jump over it.
    roof(c, 60, 6, thick=10, every=6)
    c.flat(16)
    coyote = c.col - 8
    c.put("Coyote", "Coyote", 0, [prop("gamepad", "Milk")], col=coyote)
    c.jump("jump the coyote, which comes from behind after the hero crosses its sensor",
           before=0, x=x_of(coyote) + 0.08 + 2.28)
    c.flat(30); c.fruit(); c.flat(14)
    c.throw("throw at the snail", before=3.0, x=x_of(c.col + 12))
    c.put("Snail", "Snail 1", 0, col=c.col + 12)
    c.flat(24); c.fruit(); c.flat(10)
    # Out of the tunnel, a spider over the way, a frog on a mound, the exit.
    c.wait_for(300, "wait for the spider over the way to climb its thread",
               before=0.9, x=x_of(c.col + 8), until=x_of(c.col + 10))
    spider(c, "Spider 1", c.col + 8, (c.level + 7) * T, c.level * T + 8)
    c.flat(24); c.fruit(); c.flat(10)
    frog(c, "Frog 1", 24)
    c.flat(34); c.fruit(); c.flat(12)
    c.put("Exit", "Exit", 0, [prop("checkPointNo", 0)])
    run_out(c)
    dress(c, 70, 53)
    return c


if __name__ == "__main__":
    write_level(build())
