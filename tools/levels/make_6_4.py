#!/usr/bin/env python3
"""Draws level 6-4, the last of the crystal caves and of the game, as a Tiled map from a list
of stretches (tools/levels/course.py, in stage 6's tiles: tools/levels/stage6.py) and has
Tiled export it to assets/levels/6-4.tmj; the marks along the way are its bot's
(tools/levels/write_bot.py 6-4). Run after changing the course: python3 tools/levels/make_6_4.py.

6-4 tests the caves hard before the last boss: shards over a frozen floor, the coyote through
a low tunnel broken by pits, a lift in a shaft from a bank of ice, octopuses by a pool, a
sprinted pit under rock; then the crystal golem's arena, open to the cave above (its flames
bounce off the ground, so nothing roofs it), timber lifts rising and sinking through the
fight. Beating the golem leads to the outro, where the friend waits in its cage."""
from course import T, prop, write_level, x_of
from make_1_4 import platform
from stage6 import S27_DOWN, dress, frog, gallery, ice_zone, mouth, on, roof, shaft_lift, shard, swordfish_pool

JUMPS = {13}  # the turns of the fight when the bot jumps a flame instead of throwing


def build():
    c = mouth("6-4", 30, (18, 10, 22))
    # Shards over a frozen floor: they fall behind a running hero; a skull stands on the ice.
    frozen = c.col
    roof(c, 50, 7, thick=8, every=7)
    for k, at in enumerate((6, 16, 40)):
        shard(c, f"Shard {k + 1}", c.col + at, 7)
    c.flat(28)
    c.jump("jump the skull on the ice", before=0.3)
    c.put("Skull", "Skull 1", 0)
    c.flat(22)
    ice_zone(c, frozen, c.col - frozen, c.level)
    c.jump("hop the gap at the ice's end", before=0.1)
    c.pit(2)
    c.flat(10); c.fruit(); c.flat(8)
    c.throw("throw at the snake, which spits as it comes into view", before=2.86, x=x_of(c.col + 10))
    c.jump("jump its wavy shot", before=1.86, x=x_of(c.col + 10))
    c.put("Snake", "Snake 1", 0, col=c.col + 10)
    c.flat(30)
    # A low roof and pits under it: hops of one and two tiles, cut short by the rock.
    roof(c, 40, 4, thick=12)
    c.flat(8)
    c.jump("hop the crack under the low roof", before=0.06, held=6)
    c.pit(1)
    c.flat(14)
    c.jump("and the next", before=0.06, held=6)
    c.pit(1)
    c.flat(16)
    c.flat(6); c.fruit("Fruit200"); c.flat(6)
    c.jump("jump the pit where the roof opens", before=0.12)
    c.pit(3)
    c.flat(10)
    # The lift up the shaft.
    shaft_lift(c)
    c.flat(10); c.fruit("Fruit200"); c.flat(8)
    c.checkpoint(2)
    c.flat(10)
    c.throw("throw at the pig", before=2.8, x=x_of(c.col + 12))
    c.put("Pig", "Pig 1", 0, col=c.col + 12)
    c.flat(16); c.fruit(); c.flat(8); c.fruit(); c.flat(6)
    for _ in range(4):
        c.slope45(up=False)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.flat(14)
    # Octopuses on the shore of a pool, then the pool jumped.
    c.jump("jump the octopus as it comes down", before=0.28, x=x_of(c.col + 1))
    c.put("Octopus", "Octopus 1", 0, [prop("yForce", 100.0)], col=c.col + 1)
    c.flat(16); c.fruit(); c.flat(6)
    roof(c, 24, 8, thick=8)
    c.jump("jump the pool", before=0.12)
    c.pit(3, water=True)
    c.flat(12)
    c.put("Egg", "Weapon Egg", 8, [prop("projectile", True)])
    c.flat(10); c.fruit(); c.flat(8); c.fruit(); c.flat(8)
    c.step(-2)
    c.flat(10)
    c.checkpoint(3)
    c.flat(10); c.fruit(); c.flat(6)
    # The tunnel: the coyote from behind, then a sprinted pit.
    roof(c, 60, 6, thick=10, every=6)
    c.flat(16)
    coyote = c.col - 8
    c.put("Coyote", "Coyote", 0, [prop("gamepad", "Milk")], col=coyote)
    c.jump("jump the coyote, which comes from behind after the hero crosses its sensor",
           before=0, x=x_of(coyote) + 0.08 + 2.28)
    c.flat(30); c.fruit(); c.flat(14)
    c.mark("F", 2.2, 150, "sprint at the wide pit (hold F)")
    c.jump("and jump it at full speed", before=0.1)
    c.pit(5)
    c.flat(12); c.fruit(); c.flat(8)
    # Boards over a gallery with a bat; a snail below.
    gallery(c, ("Snail", "Snail 1"), 20, fruit=(10,))
    c.flat(12); c.fruit(); c.flat(8)
    c.checkpoint(4)
    c.flat(10); c.fruit(); c.flat(8)
    # The swordfish's pool, brim-full, and a frog on the far side.
    swordfish_pool(c)
    c.flat(12); c.fruit(); c.flat(6)
    frog(c, "Frog 1", 24)
    c.flat(34); c.fruit(); c.flat(10)
    c.put("Egg", "Last Egg", 8, [prop("projectile", True)])
    c.run(40, first=10, every=10)
    # The arena, open to the cave above: the boss theme starts a screen and a half before the
    # golem, which waits before a wall too high to jump; timber lifts rise and sink over the
    # floor through the fight; the platform at the wall's foot lifts the hero after the defeat.
    c.put("BossThemeManager", "BossThemeManager", 0, [prop("soundManager", "SoundManager"), prop("clip", "finalboss")])
    c.run(44, first=10, every=16)
    floor = c.level
    c.view(floor, col=c.col - 30)
    for k, col in enumerate((c.col - 17, c.col - 8)):
        # Two timber lifts over the floor, one rising while the other sinks: a hero on one is
        # above the golem's bouncing flames for a moment.
        rise = [(0, 0), (0, 0.56)] if k == 0 else [(0, 0), (0, -0.56)]
        platform(c, "OneWayMovingPlatform", f"Arena Lift {k + 1}", col, floor * T + (64 if k == 0 else 120), rise,
                 [prop("speed", 0.3), prop("waitTime", 0.6), prop("verticalRayCount", 16)])
    lift = c.col
    c.pit(3)
    wall = c.col
    boss = wall - 0.15 * 100 / T - 0.5
    c.put("CrystalGolem", "BossBody", col=boss, y=floor * T + 17,
          props=[prop("camera", "Main Camera"), ("platform", "Boss Lift", "object"), prop("BossHead/life", 14)])
    platform(c, "MovingPlatform", "Boss Lift", lift, floor * T, [(0, 0), (0, 1.22)],
             [prop("onTouchMovement", True), prop("speed", 0.6), prop("waitTime", 3.0)])
    at = x_of(wall) - 0.15 - 2.9
    c.mark("-D", 0, 1500, "stop some 2.9 left of the golem, where its flames land short of him or bounce over his jump", x=at)
    for k in range(30):
        if k in JUMPS:
            c.jump("jump the flame bouncing in", before=0, held=10, x=at)
        else:
            c.throw(f"throw at its head ({k + 1})", before=0, x=at)
        c.mark("wait", 0, 10 if k + 1 in JUMPS else 18, "", x=at)
    c.step(7)
    c.view(col=c.col + 20)
    c.flat(80)
    c.step(c.height - c.level)
    c.flat(2)
    dress(c, 64, 51, props_end=wall - 60, deco_end=c.col)
    return c


if __name__ == "__main__":
    write_level(build())
