"""Pieces shared by the scripts that draw maps as TMX and have Tiled save them as .tmj."""
import os
import subprocess
import tempfile


def prop(name, value, kind=None):
    """One Tiled custom property; the kind follows the Python value unless given."""
    kind = kind or {bool: "bool", int: "int", float: "float", str: "string"}[type(value)]
    if kind == "bool":
        value = "true" if value else "false"
    return f'<property name="{name}" type="{kind}" value="{value}"/>'


def csv(grid):
    """A tile layer's cells, row by row, as Tiled's CSV layer data."""
    return ",\n".join(",".join(str(v) for v in row) for row in grid)


def tile_layer(layer_id, name, grid, props=""):
    """A tile layer of the grid's size, with its custom properties (joined `prop` strings)."""
    head = f' <layer id="{layer_id}" name="{name}" width="{len(grid[0])}" height="{len(grid)}">\n'
    if props:
        head += f"  <properties>{props}</properties>\n"
    return head + f'  <data encoding="csv">\n{csv(grid)}\n</data>\n </layer>\n'


def tiled(*args):
    """Runs Debian's Tiled without a display."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
    subprocess.run(["tiled", *args], check=True, env=env)


def save_with_tiled(tmx_text, out_path):
    """Writes the map as TMX and has Tiled save it as JSON at out_path, so the committed
    file is what Tiled itself writes."""
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, os.path.basename(out_path).replace(".tmj", ".tmx"))
        with open(src, "w") as f:
            f.write(tmx_text)
        tiled("--export-map", "json", src, out_path)
