"""Builds every generated asset from the sources in assets/art/ (see docs/art-style.md).

    python3 -m tools.assetgen [--out DIR] [--only sprites|sounds|music] [--docs]
    python3 -m tools.assetgen --check     rebuild into a temporary folder and compare

Run it from the repository's top folder with Debian's /usr/bin/python3 (python3-numpy)."""
import sys

from .build import main

sys.exit(main(sys.argv[1:]))
