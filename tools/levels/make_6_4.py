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
from course import T, Course, decorate, prop, write_level, x_of
from make_1_4 import platform
import stage6
from stage2 import spider
from stage6 import FLOOR, S27_DOWN, S27_UP, SIGN, ice_zone, mine_prop, on, rails, roof, shard

FLOOR_LEVEL = 10
JUMPS = {13}  # the turns of the fight when the bot jumps a flame instead of throwing


def build():
    c = Course("6-4", stage6.STAGE, height=38)
    c.camera_dy = 5
    c.level = FLOOR_LEVEL
    c.view()
    c.deco[10] = SIGN
    c.put("Hero", "Hero", 15, col=8)
    c.put("Hammer", "Hammer", 14, col=16)
    roof(c, 30, 9, thick=6)
    c.flat(30)
    rails(c, 18, 10, cart=22)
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
    lift = c.col
    c.wait_for(480, "wait at the shaft's edge for the lift to come down", until=x_of(lift) + 0.62)
    c.pit(2)
    platform(c, "OneWayMovingPlatform", "Lift 1", lift, c.level * T, [(0, 0), (0, 1.32)],
             [prop("speed", 0.5), prop("waitTime", 1.0)])
    c.step(8)
    c.view()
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
    c.jump("jump up the step to the boards", before=0.44)
    c.step(3)
    c.flat(8)
    high = c.level
    c.jump("jump from the ledge onto the boards", before=0.1, held=12)
    gallery = c.col
    c.step(-5)
    c.planks.append((gallery + 2, 30, high))
    b = high + 1
    c.view(b, col=gallery)
    c.flat(3)
    c.fruit("Fruit200", col=gallery + 10, dy=on(c, b))
    c.put("Snail", "Snail 1", 0, col=gallery + 20)
    c.put("Bat", "Bat 1", on(c, b, 70), col=gallery + 36)
    c.throw("throw at the bat as it comes down onto the boards", before=2.9, x=x_of(gallery + 36))
    c.throw("and again, in case the first throw missed", before=2.3, x=x_of(gallery + 36))
    c.flat(44)
    c.view(col=c.col + 2)
    c.flat(12); c.fruit(); c.flat(8)
    c.checkpoint(4)
    c.flat(10); c.fruit(); c.flat(8)
    # The swordfish's pool, brim-full, and a frog on the far side.
    c.jump("jump the swordfish's pool", before=0.11)
    c.pit(3, water=True, surface=c.level)
    fish = c.col - 2
    c.put("SwordfishCompanion", "Swordfish Water", col=fish, y=c.level * 16 + 2)
    c.put("Swordfish", "Swordfish", col=fish, y=c.level * 16 + 60,
          props=[("collisionObject", "Swordfish Water", "object")])
    c.flat(12); c.fruit(); c.flat(6)
    c.throw("throw at the frog", before=2.82, x=x_of(c.col + 24))
    c.throw("and again, close in: the helmet took the first", before=1.08, x=x_of(c.col + 24))
    c.put("Frog", "Frog 1", 0, col=c.col + 24)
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
    exit_col = wall - 60
    for col in range(64, exit_col, 51):
        if all(c.h[col + k] == c.h[col] for k in range(-1, 3)) and all(x not in c.slope for x in range(col - 1, col + 3)):
            mine_prop(c, col, 3)
    decorate(c, [(x, FLOOR[x % len(FLOOR)]) for x in range(14, c.col, 5) if x not in c.deco])
    return c


if __name__ == "__main__":
    write_level(build())
