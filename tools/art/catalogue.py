"""The list of every baked image: asset path, content size and drawing function.

Image modules register their drawings with the `image` decorator; the baker
imports them all and walks `IMAGES`. The SVG source of an image lives in
art/<folder>/<file name without .png>.svg.
"""

from dataclasses import dataclass
from typing import Callable, Optional

from svgkit import Svg


@dataclass(frozen=True)
class Image:
    asset: str            # path under assets/, e.g. "images/Award.png"
    width: float          # content units (1x pixels)
    height: float
    folder: str           # folder under art/ holding the SVG source
    draw: Optional[Callable[[Svg], None]]  # None: the SVG is hand-written, not generated

    @property
    def source(self):
        stem = self.asset.rsplit("/", 1)[-1][: -len(".png")]
        return f"art/{self.folder}/{stem}.svg"

    def svg(self):
        if self.draw is None:
            return None
        canvas = Svg(self.width, self.height)
        self.draw(canvas)
        return canvas.render()


IMAGES = []


def image(asset, width, height, folder="ui"):
    def register(fn):
        if any(i.asset == asset for i in IMAGES):
            raise ValueError(f"image registered twice: {asset}")
        IMAGES.append(Image(asset, width, height, folder, fn))
        return fn
    return register


def hand_drawn(asset, width, height, folder="ui"):
    """Registers an image whose SVG source in art/ is edited by hand (the baker never rewrites it)."""
    image(asset, width, height, folder)(None)


def variant(asset, scale_suffix):
    """"images/zub@2x.png" + "@4x" -> "images/zub@2x@4x.png"."""
    if not scale_suffix:
        return asset
    stem, ext = asset.rsplit(".", 1)
    return f"{stem}{scale_suffix}.{ext}"


SCALES = (("", 1), ("@2x", 2), ("@4x", 4))


def pixel_size(value, scale):
    """Pixel size of a content length at a scale, rounded half up."""
    return int(value * scale + 0.5)
