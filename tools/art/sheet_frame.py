"""One sprite-sheet frame: its name, its size in content units, its trim offsets
and the function that draws it into an SVG document of that size."""

from dataclasses import dataclass
from typing import Callable

from sheet_svg import Svg


@dataclass(frozen=True)
class Frame:
    name: str
    width: int
    height: int
    draw: Callable[[Svg], None]
    source_x: int = 0
    source_y: int = 0

    def svg(self):
        doc = Svg(self.width, self.height)
        self.draw(doc)
        return doc.to_string()
