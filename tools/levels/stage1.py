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

# Each level's own backdrop within the stage's palette (sheet stage1_backdrops): their hills
# reach far below their tops, so a view that climbs and drops with the ground (a following
# course) never shows their foot. 1-1 the meadow, 1-2 lakes, 1-3 the caves, 1-4 the cliffs.
SKY = Backdrop("Sky", "stage1_sky/sky", 0, 0, -1.35, -300)
MEADOW = STAGE._replace(backdrops=[
    SKY,
    Backdrop("Far Hills", "stage1_backdrops/meadow_far", 0.25, 0.25, -1.74, -290),
    Backdrop("Near Hills", "stage1_backdrops/meadow_near", 0.5, 0.5, -2.15, -280),
])
LAKES = STAGE._replace(backdrops=[
    SKY,
    Backdrop("Far Lake", "stage1_backdrops/lakes_far", 0.25, 0.1, -1.55, -290),
    Backdrop("Near Shore", "stage1_backdrops/lakes_near", 0.5, 0.5, -2.43, -280),
])
CAVES = STAGE._replace(backdrops=[
    Backdrop("Cave Dark", "stage1_backdrops/cave_back", 0, 0, -1.35, -300),
    Backdrop("Far Rock", "stage1_backdrops/cave_far", 0.25, 0.1, -1.35, -290),
    Backdrop("Near Rock", "stage1_backdrops/cave_near", 0.5, 0.2, -1.35, -280),
])
CLIFFS = STAGE._replace(backdrops=[
    SKY,
    Backdrop("Far Cliffs", "stage1_backdrops/cliffs_far", 0.25, 0.25, -1.39, -290),
    Backdrop("Near Cliffs", "stage1_backdrops/cliffs_near", 0.5, 0.5, -1.79, -280),
])
