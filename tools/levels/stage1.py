"""Stage 1, the meadow: the stage1 tileset, its tile table and its sky and hills. Course
scripts of stage 1 take STAGE for their Course and the decoration tiles by name."""
from stage import Backdrop, Stage, Tiles

# Decoration standing on the ground (global tile ids of the stage1 tileset).
FLOWER_W, FLOWER_R, BUSH, ROCK, TUFT, SIGN, FENCE = 23, 24, 25, 26, 27, 28, 29

TILES = Tiles(
    top=1, top_left=2, top_right=3, earth=4,
    earth_bottom=7, earth_deep=8,
    s45_up=9, s45_down=10, s27_up=(11, 12), s27_down=(13, 14), s14_up=(30, 31, 32, 33), s14_down=(34, 35, 36, 37),
    plank=(16, 17, 18),
    water_top=19, water_top_2=20, water=21, water_deep=22,
)

# Slope tiles by name, for the course scripts' slope_tiles.
S27_UP, S27_DOWN, S14_UP, S14_DOWN = TILES.s27_up, TILES.s27_down, TILES.s14_up, TILES.s14_down

STAGE = Stage(
    name="stage1",
    tileset="stage1",
    tiles=TILES,
    backdrops=[
        Backdrop("Sky", "stage1_sky/sky", 0, 0, -1.35, -300),
        Backdrop("Far Hills", "stage1_sky/hills_far", 0.25, 0.25, -1.05, -290),
        Backdrop("Near Hills", "stage1_sky/hills_near", 0.5, 0.5, -1.12, -280),
    ],
    backdrop_image="stage1_sky.png",
    backdrop_size=(480, 455),
)
