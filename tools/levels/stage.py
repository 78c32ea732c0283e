"""What a stage is to the course scripts: its tileset, which of its tiles plays which part in a
course (the tile table) and its backdrops. Each stage has a module of its own (stage1.py) that
makes one Stage; a level's course script names its stage (Course("1-1", stage1.STAGE)) and
course.py draws with that stage's tiles and backdrops."""
from collections import namedtuple

# Global tile ids (the tileset's first gid is 1: a tile's id + 1) of the parts a course draws.
# Slopes of 27 and 14 degrees take two and four tiles, a plank three (left, middle, right).
Tiles = namedtuple("Tiles", [
    "top", "top_left", "top_right", "earth",   # ground: its surface, its edges, below it
    "earth_bottom", "earth_deep",              # a ceiling's underside and the rock above it
    "s45_up", "s45_down", "s27_up", "s27_down", "s14_up", "s14_down",
    "plank",
    "water_top", "water_top_2", "water", "water_deep",
])

# A picture behind the level: its image layer's name, the sheet picture it shows, its parallax
# factors, its height against the camera's start (units; the picture's pivot stands there), its
# draw order and, if it moves by itself (fireflies, snow), its drift "x, y" in units a second.
Backdrop = namedtuple("Backdrop", "name sprite parallax_x parallax_y dy order drift", defaults=(None,))

# tileset: the .tsj in assets/tilesets/ (its picture, of the same name, in assets/sprites/);
# backdrop_image: the PNG Tiled shows for every backdrop (the game draws each layer's sprite),
# with its size in pixels.
Stage = namedtuple("Stage", "name tileset tiles backdrops backdrop_image backdrop_size")
